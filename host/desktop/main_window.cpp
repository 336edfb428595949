/*
 * Builds the main window around a stack that shows either a welcome text or the tabs of the open
 * forms, and does on screen what the application asks: forms, boxes, dialogs, printing and status
 * texts. windows_ links each CMasterFrame to its FormWindow, so calls that name a form go through
 * WindowOf, while menus, title and mode go by the tab in front. Menu commands travel the other
 * way, to application_, once the front form has committed its field. A change of tab tells the
 * application which form is in front.
 */
#include "host/desktop/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "host/desktop/command_line.h"
#include "host/desktop/date_picker.h"
#include "host/desktop/keyboard_return.h"
#include "host/desktop/mnemonics.h"
#include "host/desktop/model_dialog.h"
#include "host/desktop/print_preview.h"
#include "host/desktop/printing.h"
#include "host/forms/working_date.h"
#include "host/values/error.h"

namespace velonte {
namespace {

// Where the window's size and place are kept between one start and the next.
constexpr const char* SettingsOwner = "Velonte";
constexpr const char* GeometryKey = "window/geometry";
// A running batch repaints at most this often.
constexpr int BatchPaintMilliseconds = 50;

// Takes the text as UTF-8. In this file Qt(...) is this conversion and ::Qt the library's
// namespace.
QString Qt(const std::string& text) { return QString::fromStdString(text); }

QString ModeName(Mode mode) {
    switch (mode) {
        case Mode::Browse:
            return "Consultazione";
        case Mode::New:
            return "Nuovo record";
        case Mode::Edit:
            return "Modifica";
        case Mode::Find:
            return "Ricerca";
    }
    return {};
}

// Painting, timers and other events answer false, so the gate below holds back input and leaves
// the window free to redraw during a batch.
bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// While a batch runs, the clerk's input reaches its Stop button, or the Esc key presses it, and nothing
// else but a box that the batch itself shows.
class BatchInputGate : public QObject {
public:
    // The filter sits on the whole application and lasts exactly as long as this object, so the
    // gate should live no longer than the event processing it guards.
    explicit BatchInputGate(FormWindow& window) : window_(window) { qApp->installEventFilter(this); }
    ~BatchInputGate() override { qApp->removeEventFilter(this); }

private:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!IsInput(event->type())) return false;
        // Qt hands the windows' input on to their widgets, where it is judged.
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget) return false;
        // With no modal box open the area is null, and nothing counts as within it.
        const auto isWithin = [widget](const QWidget* area) {
            return area && (area == widget || area->isAncestorOf(widget));
        };
        if (isWithin(QApplication::activeModalWidget()) || isWithin(window_.ButtonOf(commands::Stop)))
            return false;
        // One stroke of Esc also brings a ShortcutOverride and a release. Only the press runs
        // Stop; the others are just swallowed below.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == ::Qt::Key_Escape) {
            window_.Run(commands::Stop);
        }
        return true;
    }

    FormWindow& window_;
};

// Esc belongs to an open list, calendar or popup, which it closes, and not to the form beneath.
class PopupTakesEscape : public QObject {
public:
    explicit PopupTakesEscape(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* /*target*/, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !QApplication::activePopupWidget()) return false;
        if (static_cast<QKeyEvent*>(event)->key() != ::Qt::Key_Escape) return false;
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press
        // instead of firing a shortcut, so Esc reaches the popup.
        event->accept();
        return true;
    }
};

}  // namespace

MainWindow::MainWindow(const StartOptions& options) : databaseName_(Qt(ShownLocation(options.database))) {
    // The menus, the read-only notice and the title below all ask application_, so it is started
    // before they are built.
    application_ = StartApplication(*this, options);
    // Where no window manager maximises it, the window is as large as the screen lets it be all the same.
    setGeometry(screen()->availableGeometry());
    // The window owns the filter as its parent, so it works until the window is destroyed.
    new PopupTakesEscape(this);

    centre_ = new QStackedWidget(this);
    auto* welcome = new QLabel("Scegliere una voce dai menu per aprire una scheda.", centre_);
    welcome->setAlignment(::Qt::AlignCenter);
    welcome->setEnabled(false);
    tabs_ = new FormTabs(centre_);
    tabs_->setDocumentMode(true);
    tabs_->setTabsClosable(true);
    tabs_->setMovable(true);
    // A click on a tab or on the date button leaves the keyboard where it is, in the form.
    tabs_->tabBar()->setFocusPolicy(::Qt::NoFocus);
    // The order counts: the welcome text becomes page 0 and the tabs page 1, the numbers that
    // ShowFormsOrWelcome uses.
    centre_->addWidget(welcome);
    centre_->addWidget(tabs_);
    setCentralWidget(centre_);
    connect(tabs_, &QTabWidget::currentChanged, this, &MainWindow::FrontTabChanged);
    // The cross on a tab does not take the tab away. It runs the form's Close command, and the tab
    // goes only when RemoveForm is called.
    connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (auto* window = dynamic_cast<FormWindow*>(tabs_->widget(index))) window->Run(commands::Close);
    });

    mode_ = new QLabel(this);
    workingDate_ = new QToolButton(this);
    workingDate_->setAutoRaise(true);
    workingDate_->setFocusPolicy(::Qt::NoFocus);
    workingDate_->setToolTip("Cambia la data di lavoro");
    connect(workingDate_, &QToolButton::clicked, this, &MainWindow::ChangeWorkingDate);
    statusBar()->addPermanentWidget(mode_);
    statusBar()->addPermanentWidget(workingDate_);
    if (application_->IsReadOnly()) {
        // Before he types, not at the save: the clerk knows at once that he can look and not change.
        auto* readOnly = new QLabel("Sola lettura: l'azienda non si può modificare", this);
        readOnly->setObjectName("read-only");
        readOnly->setToolTip(
            "Il file dell'azienda, o la sua cartella, non si può scrivere: chiedere "
            "all'amministratore il permesso, poi riavviare il programma.");
        statusBar()->addPermanentWidget(readOnly);
    }
    statusBar()->addPermanentWidget(new QLabel(databaseName_, this));
    // Read-only fields look it, and a code that names no row stands out.
    setStyleSheet(
        "QLineEdit[readOnly=\"true\"], QPlainTextEdit[readOnly=\"true\"] { background: palette(window); }"
        "QLineEdit[unknownCode=\"true\"] { color: #b00020; }");

    // These four read application_, tabs_ and the labels, so they come after everything has been
    // built.
    BuildMenus();
    ShowWorkingDate();
    ShowFormsOrWelcome();
    ShowTitle();
}

void MainWindow::ShowAsLeft() {
    const QSettings settings(SettingsOwner, SettingsOwner);
    // On a first start there is no stored value; restoreGeometry returns false for the empty array
    // and the window opens maximised.
    if (restoreGeometry(settings.value(GeometryKey).toByteArray())) return show();
    showMaximized();
}

MainWindow::~MainWindow() {
    // Each window is detached from its form before the application is destroyed. The widgets
    // themselves are still there at that point, as Qt deletes the children later, in the base
    // class's destructor.
    for (const auto& [form, window] : windows_) window->Detach();
    application_.reset();
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    QAction* date = file->addAction("Data di &lavoro...", this, &MainWindow::ChangeWorkingDate);
    date->setShortcut(::Qt::CTRL | ::Qt::SHIFT | ::Qt::Key_D);
    date->setStatusTip("Cambia la data con cui si lavora: i nuovi documenti la prendono");
    file->addSeparator();
    QAction* quit = file->addAction("&Esci", this, &QWidget::close);
    quit->setShortcut(::Qt::CTRL | ::Qt::Key_Q);
    quit->setStatusTip("Chiude tutte le schede e il programma");

    std::map<std::string, QMenu*> menus;
    for (const MenuCommand& command : application_->Commands()) {
        // The first command of a menu finds a null pointer and creates the menu; later ones with
        // the same menu name reuse it. The bar thus shows the menus in the order in which the
        // commands first name them, not in the map's order.
        QMenu*& menu = menus[command.menu];
        if (!menu) menu = menuBar()->addMenu(Qt(command.menu));
        QAction* action = menu->addAction(Qt(command.title));
        action->setObjectName(Qt("menu-" + command.name));
        action->setStatusTip("Apre la scheda " + Qt(command.title));
        // The name is copied into the lambda, which runs long after the loop has ended.
        connect(action, &QAction::triggered, this, [this, name = command.name] { RunMenuCommand(name); });
    }
    // Done once each menu has all its entries. The menus written out here carry their own & marks.
    for (const auto& [name, menu] : menus) GiveMnemonics(*menu);

    // Ctrl+Tab is left to the tabs inside a form.
    QMenu* windows = menuBar()->addMenu("F&inestra");
    windows->addAction("Scheda &successiva", QKeySequence(::Qt::CTRL | ::Qt::Key_F6), this, [this] {
        // The remainder wraps round: with three tabs, the one after index 2 is 3 % 3 = 0. The
        // previous command adds the count first, so that index 0 gives 2 and not -1.
        if (tabs_->count() > 1) tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % tabs_->count());
    });
    windows->addAction(
        "Scheda &precedente", QKeySequence(::Qt::CTRL | ::Qt::SHIFT | ::Qt::Key_F6), this, [this] {
            if (tabs_->count() > 1)
                tabs_->setCurrentIndex((tabs_->currentIndex() + tabs_->count() - 1) % tabs_->count());
        });
    windows->addSeparator();
    // The list is made afresh each time the menu opens, so titles, order and the tick are current.
    // The separator just added marks where it begins.
    connect(windows, &QMenu::aboutToShow, this, [this, windows] { ListOpenForms(*windows); });
    QMenu* help = menuBar()->addMenu("&?");
    help->addAction("&Informazioni su Velonte", this, [this] {
        QString text = Qt(VersionText()).trimmed() + "\n\nModuli:";
        for (const AddOnApplication& module : application_->Applications()) {
            text += "\n" + Qt(module.longProductName.empty() ? module.productName : module.longProductName);
            if (!module.version.empty()) text += " " + Qt(module.version);
        }
        QMessageBox::about(this, "Informazioni su Velonte", text);
    });
}

// The open forms follow the two commands, in the order of their tabs, the one in front ticked.
void MainWindow::ListOpenForms(QMenu& windows) {
    // Becomes true only after the separator has been passed, so the two commands and the separator
    // stay and every entry after them is removed. actions() returns a copy of the list, so
    // removing while looping is fine.
    bool listed = false;
    for (QAction* action : windows.actions()) {
        if (listed) {
            windows.removeAction(action);
            // removeAction only takes the entry out of the menu; it does not delete it.
            action->deleteLater();
        }
        listed = listed || action->isSeparator();
    }
    for (int tab = 0; tab < tabs_->count(); ++tab) {
        // The first nine forms can be chosen by digit: tab 0 becomes "&1 ", while tab 9 becomes a
        // plain "10 ". An & in a title is doubled so that it shows as itself and marks no key.
        const QString number = tab < 9 ? QString("&%1 ").arg(tab + 1) : QString("%1 ").arg(tab + 1);
        QAction* form = windows.addAction(number + QString(tabs_->tabText(tab)).replace('&', "&&"), this,
                                          [this, tab] { tabs_->setCurrentIndex(tab); });
        form->setCheckable(true);
        form->setChecked(tab == tabs_->currentIndex());
    }
}

void MainWindow::RunMenuCommand(const std::string& name) {
    // What is being typed is committed first, and if that fails the menu command is not run.
    if (FormWindow* front = FrontWindow(); front && !front->CommitFocused()) return;
    application_->RunCommand(name);
}

// Null when no tab is open, which callers have to check.
FormWindow* MainWindow::FrontWindow() const { return dynamic_cast<FormWindow*>(tabs_->currentWidget()); }

FormWindow* MainWindow::WindowOf(const CMasterFrame& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second;
}

void MainWindow::ShowFormsOrWelcome() { centre_->setCurrentIndex(tabs_->count() > 0 ? 1 : 0); }

// Also called when the last tab goes. There is no front form then, so only the mode is emptied and
// the title cut back to the program's.
void MainWindow::FrontTabChanged(int /*index*/) {
    FormWindow* front = FrontWindow();
    // The keyboard first, so that what the form says as it reads its record again is not covered by the
    // prompt of the field.
    if (front && front->Frame()) {
        front->ResumeFocus();
        application_->BringToFront(*front->Frame());
    }
    ShowMode();
    ShowTitle();
}

// The task bar, and a clerk who switches between programs, see which form is in front.
void MainWindow::ShowTitle() {
    const FormWindow* front = FrontWindow();
    const QString program =
        "Velonte - " + databaseName_ + (application_->IsReadOnly() ? " (sola lettura)" : "");
    setWindowTitle(front && front->Frame() ? front->Title() + " - " + program : program);
}

void MainWindow::ShowMode() {
    const FormWindow* front = FrontWindow();
    mode_->setText(front && front->Frame() ? ModeName(front->Frame()->GetDocument().FormMode()) : QString());
}

void MainWindow::ShowWorkingDate() {
    workingDate_->setText("Data di lavoro: " + Qt(FormatDate(GetWorkingDate())));
}

void MainWindow::ChangeWorkingDate() {
    const KeyboardReturn keyboard(*this, FrontWindow());
    const auto date =
        AskDate(this, "Data di lavoro", "I nuovi documenti prenderanno questa data.", GetWorkingDate());
    // Without an answer the working date stays as it was.
    if (!date) return;
    SetWorkingDate(*date);
    ShowWorkingDate();
    statusBar()->showMessage("La data di lavoro è ora " + Qt(FormatDate(*date)) + ".");
}

Answer MainWindow::ShowBox(const std::string& text, BoxType type) {
    // Declared before the box, so that it is destroyed after it: the keyboard is given back once
    // the box has gone.
    const KeyboardReturn keyboard(*this, FrontWindow());
    QMessageBox box(this);
    box.setWindowTitle("Velonte");
    box.setText(Qt(text));
    switch (type) {
        case BoxType::YesNo:
        case BoxType::StopYesNoDefaultNo:
            box.setIcon(type == BoxType::YesNo ? QMessageBox::Question : QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(type == BoxType::YesNo ? QMessageBox::Yes : QMessageBox::No);
            // Esc, or closing the box by its frame, counts as No, even where Yes is the default.
            box.setEscapeButton(QMessageBox::No);
            break;
        case BoxType::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case BoxType::Notice:
        case BoxType::Plain:
            box.setIcon(QMessageBox::Information);
            break;
    }
    const int answer = box.exec();
    // The types that ask nothing answer Ok however the box was closed.
    if (!IsQuestion(type)) return Answer::Ok;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MainWindow::RunDialog(CParsedDialog& dialog) {
    const KeyboardReturn keyboard(*this, FrontWindow());
    ModelDialog window(dialog, this);
    window.setObjectName("model-dialog");
    // Asked after the window has been built; a dialog that is not open by then is not run.
    if (dialog.IsOpen()) window.exec();
}

void MainWindow::Print(const PrintJob& job) {
    if (job.preview) {
        (new PrintPreview(job.report, this))->show();
        return;
    }
    try {
        // A returned path means that the report went into a PDF file; no value means that it went
        // to a printer.
        if (const auto pdf = PrintReport(job.report)) {
            statusBar()->showMessage("Nessuna stampante: la stampa è nel file " + Qt(*pdf));
        } else {
            statusBar()->showMessage("Stampa inviata alla stampante.");
        }
    } catch (const Error& error) {
        ShowBox(error.what(), BoxType::Stop);
    }
}

void MainWindow::ShowForm(CMasterFrame& form) {
    // A form that already has a window is not given a second one; its tab just comes to the front.
    FormWindow* window = WindowOf(form);
    if (!window) {
        window = new FormWindow(form, tabs_);
        // Entered before addTab, because adding the first tab makes it current at once and runs
        // FrontTabChanged, so the form must already be found by WindowOf.
        windows_[&form] = window;
        tabs_->addTab(window, window->Title());
        window->Refresh();
    }
    tabs_->setCurrentWidget(window);
    ShowFormsOrWelcome();
    window->TakeFocus();
}

void MainWindow::RemoveForm(CMasterFrame& form) {
    FormWindow* window = WindowOf(form);
    if (!window) return;
    // Taken out first, so that a call for this form made during the rest of the removal finds no
    // window and returns.
    windows_.erase(&form);
    // The form in front before this one comes back, as a table opened from a field goes back to the field:
    // the tab that the bar would pick is only the one beside it.
    CMasterFrame* previous = window == FrontWindow() ? application_->FrontForm() : nullptr;
    FormWindow* back = previous ? WindowOf(*previous) : nullptr;
    window->Detach();
    // Chosen while the old tab is still there, so that the tab beside it is not brought to the
    // front on the way.
    if (back) tabs_->setCurrentWidget(back);
    // removeTab does not delete the page, which is why it is hidden and deleted below.
    tabs_->removeTab(tabs_->indexOf(window));
    // Qt may be inside one of its widgets just now.
    window->hide();
    window->deleteLater();
    ShowFormsOrWelcome();
}

void MainWindow::Repaint(CMasterFrame& form) {
    FormWindow* window = WindowOf(form);
    if (!window) return;
    window->Refresh();
    tabs_->setTabText(tabs_->indexOf(window), window->Title());
    // A longer title may push a neighbour's tab out of the bar.
    tabs_->Arrange();
    // A form behind gets its fields and tab refreshed, but the mode and the window title belong to
    // the one in front.
    if (window != FrontWindow()) return;
    ShowMode();
    ShowTitle();
}

void MainWindow::ShowStatus(CMasterFrame& form, const std::string& text) {
    // The text of a form behind another is dropped, not kept for later.
    if (WindowOf(form) == FrontWindow()) statusBar()->showMessage(Qt(text));
}

void MainWindow::BatchRefreshed(CMasterFrame& form) {
    // The timer is invalid before the first call, which therefore paints. After that, a call 20 ms
    // after the last paint returns at once and one after 60 ms goes on. Calls that return here
    // process no events.
    if (sinceBatchPaint_.isValid() && sinceBatchPaint_.elapsed() < BatchPaintMilliseconds) return;
    sinceBatchPaint_.start();
    FormWindow* window = WindowOf(form);
    if (!window) return;
    window->Refresh();
    // In force only while the events are processed, which is where a click on Stop gets through to
    // a running batch.
    const BatchInputGate gate(*window);
    QApplication::processEvents();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool isBusy =
        std::ranges::any_of(windows_, [](const auto& entry) { return entry.second->IsBatchRunning(); });
    FormWindow* front = FrontWindow();
    // The order matters: a running batch refuses the close before anything is committed, and the
    // field being typed in is committed before the forms are closed. If any step says no, the
    // window stays open.
    if (isBusy || (front && !front->CommitFocused()) || !application_->CloseAllForms())
        return event->ignore();
    // Saved only when the close goes ahead; ShowAsLeft reads it at the next start.
    QSettings(SettingsOwner, SettingsOwner).setValue(GeometryKey, saveGeometry());
    event->accept();
}

}  // namespace velonte
