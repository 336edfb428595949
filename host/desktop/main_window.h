#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <map>
#include <memory>

#include "host/desktop/form_tabs.h"
#include "host/desktop/form_window.h"
#include "host/erp/start.h"

namespace velonte {

// The program's window: the menus of the modules' commands, the open forms as tabs, and a status bar with
// the prompts, the form's mode and the working date. It is the user interface of the application that it
// starts, and it outlives it.
class MainWindow : public QMainWindow, public UserInterface {
public:
    // Starts the application: throws Error, as StartApplication does, and then nothing is written.
    explicit MainWindow(const StartOptions& options);
    ~MainWindow() override;

    // The first time on the whole of the screen's available room; then as the clerk left it last.
    void ShowAsLeft();

    HostApplication& Application() const { return *application_; }
    // The window of the front form; null when none is open.
    FormWindow* FrontWindow() const;
    FormWindow* WindowOf(const CMasterFrame& form) const;

    Answer ShowBox(const std::string& text, BoxType type) override;
    void RunDialog(CParsedDialog& dialog) override;
    void Print(const PrintJob& job) override;
    void ShowForm(CMasterFrame& form) override;
    void RemoveForm(CMasterFrame& form) override;
    void Repaint(CMasterFrame& form) override;
    void ShowStatus(CMasterFrame& form, const std::string& text) override;
    void BatchRefreshed(CMasterFrame& form) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void RunMenuCommand(const std::string& name);
    void ListOpenForms(QMenu& windows);
    void ChangeWorkingDate();
    void ShowWorkingDate();
    void ShowMode();
    void ShowTitle();
    void ShowFormsOrWelcome();
    void FrontTabChanged(int index);

    std::unique_ptr<HostApplication> application_;
    QString databaseName_;
    QStackedWidget* centre_;
    FormTabs* tabs_;
    QLabel* mode_;
    QToolButton* workingDate_;
    std::map<const CMasterFrame*, FormWindow*> windows_;
    QElapsedTimer sinceBatchPaint_;
};

}  // namespace velonte
