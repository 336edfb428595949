#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include "host/desktop/paged_report.h"

namespace velonte {

// A window that shows a report page by page, and prints or saves it. It is not modal, and deletes itself
// when it is closed: create it with `new` and show it.
class PrintPreview : public QMainWindow {
public:
    explicit PrintPreview(RenderedReport report, QWidget* parent = nullptr);
    ~PrintPreview() override;

private:
    void AddCommands(QToolBar& bar);
    void ShowPosition();
    void Print();
    void SavePdf();
    // Tells the clerk of a failure.
    void Attempt(const std::function<void()>& work);

    RenderedReport report_;
    PagedReport pages_;
    QPrinter paper_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* position_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
};

}  // namespace velonte
