/*
 * Looks up rows of a table in a modal dialog while the clerk types. RunSearchList builds the
 * dialog, calls Start with the initial text, runs it and reads Choice before it is destroyed. A
 * change of the text or of the way to search leads to Fill, which queries the link again and
 * rebuilds the list. The keyboard normally stays in the text field, whose event filter passes the
 * movement keys on to the rows.
 */
#include "host/desktop/search_list.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

#include "host/desktop/keyboard_return.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

constexpr QSize PreferredSize(640, 480);

// Closes as accepted in two ways, through Choose or the button for the table's form; opensForm_
// tells them apart. The link is held by reference and must outlive the dialog.
class SearchList : public QDialog {
public:
    SearchList(HotKeyLink& link, const QString& title, bool canChoose, QWidget* parent)
        : QDialog(parent), link_(link), canChoose_(canChoose) {
        setWindowTitle("Elenco - " + title);
        resize(PreferredSize);
        auto* layout = new QGridLayout(this);
        auto* label = new QLabel("&Cerca:", this);
        filter_ = new QLineEdit(this);
        filter_->setObjectName("search-text");
        label->setBuddy(filter_);
        byCode_ = new QRadioButton("per c&odice", this);
        byDescription_ = new QRadioButton("per &descrizione", this);
        // Set before the signals are connected, so no search runs during construction.
        byCode_->setChecked(true);
        // A click on either button leaves the keyboard in the text field.
        byCode_->setFocusPolicy(Qt::NoFocus);
        byDescription_->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(label, 0, 0);
        layout->addWidget(filter_, 0, 1);
        layout->addWidget(byCode_, 0, 2);
        layout->addWidget(byDescription_, 0, 3);

        rows_ = new QTreeWidget(this);
        rows_->setObjectName("search-rows");
        rows_->setHeaderLabels({"Codice", "Descrizione"});
        rows_->setRootIsDecorated(false);
        rows_->setAlternatingRowColors(true);
        rows_->setUniformRowHeights(true);
        rows_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        layout->addWidget(rows_, 1, 0, 1, 4);
        note_ = new QLabel(this);
        layout->addWidget(note_, 2, 0, 1, 4);

        // Only the buttons that do something are there.
        auto* buttons = new QDialogButtonBox(this);
        // Both optional buttons are created even when they are not shown, so that the code that
        // enables choose_ needs no null check.
        choose_ = new QPushButton("Sce&gli", this);
        if (canChoose_) {
            buttons->addButton(choose_, QDialogButtonBox::AcceptRole);
        } else {
            choose_->hide();
        }
        openForm_ = new QPushButton("Apri la &scheda", this);
        if (HasTableForm(link_)) {
            buttons->addButton(openForm_, QDialogButtonBox::ActionRole);
        } else {
            openForm_->hide();
        }
        buttons->addButton(QDialogButtonBox::Cancel);
        layout->addWidget(buttons, 3, 0, 1, 4);
        // How the text is matched.
        status_ = new QStatusBar(this);
        status_->setObjectName("search-status");
        status_->setSizeGripEnabled(false);
        layout->addWidget(status_, 4, 0, 1, 4);

        connect(choose_, &QPushButton::clicked, this, &SearchList::Choose);
        // The flag goes first, since accept ends the dialog and Choice then reads it.
        connect(openForm_, &QPushButton::clicked, this, [this] {
            opensForm_ = true;
            accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(filter_, &QLineEdit::textChanged, this, &SearchList::Fill);
        // One connection is enough: the two buttons exclude each other, so a switch either way
        // toggles this one.
        connect(byCode_, &QRadioButton::toggled, this, &SearchList::Fill);
        // A double click or Enter on a row chooses it.
        connect(rows_, &QTreeWidget::itemActivated, this, &SearchList::Choose);
        connect(rows_, &QTreeWidget::currentItemChanged, this,
                [this] { choose_->setEnabled(rows_->currentItem() != nullptr); });
        filter_->installEventFilter(this);
        byCode_->installEventFilter(this);
        byDescription_->installEventFilter(this);
    }

    // An empty start text changes nothing in the new field and so sends no textChanged; the call
    // to Fill makes the list appear all the same.
    void Start(const QString& text) {
        filter_->setText(text);
        Fill();
        filter_->setFocus();
    }

    // Meant for after exec. Cancel gives an empty choice. An accepted dialog without opensForm_
    // went through Choose, which requires a current row, so the pointer is not null here.
    SearchChoice Choice() const {
        if (result() != Accepted) return {};
        if (opensForm_) return {.openForm = true};
        return {.code = rows_->currentItem()->text(0).toStdString()};
    }

private:
    // The arrows and page keys work the list while the clerk types.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Alt and the letter choose the way to search at once, and the keyboard stays with the text.
        if (auto* way = qobject_cast<QRadioButton*>(watched); way && event->type() == QEvent::Shortcut) {
            way->setChecked(true);
            return true;
        }
        if (watched == filter_ && event->type() == QEvent::KeyPress) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
                case Qt::Key_Up:
                case Qt::Key_Down:
                case Qt::Key_PageUp:
                case Qt::Key_PageDown:
                    // The list handles the key without getting the focus, and returning true keeps
                    // the text field from handling it as well.
                    QApplication::sendEvent(rows_, event);
                    return true;
                case Qt::Key_Return:
                case Qt::Key_Enter:
                    // Returning true also keeps Enter from QDialog, which would press its default
                    // button.
                    Choose();
                    return true;
                default:
                    break;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    void Fill() {
        rows_->clear();
        const SearchBy by = byCode_->isChecked() ? SearchBy::Code : SearchBy::Description;
        // Shown before the search runs, so it is up to date even when the search fails.
        status_->showMessage(QString::fromStdString(link_.DescribeSearch(by)));
        std::vector<HotKeyLink::Choice> choices;
        try {
            choices = link_.Search(by, filter_->text().toStdString());
        } catch (const std::exception& failure) {
            // The list stays empty, and the note gives the reason in place of the count.
            note_->setText(QString::fromStdString(ExplainFailure(failure)));
            return;
        }
        for (const auto& [code, description] : choices) {
            // The constructor adds the item to rows_, which owns it and deletes it on clear.
            new QTreeWidgetItem(rows_, {QString::fromStdString(code), QString::fromStdString(description)});
        }
        // Selects the first row, so that Enter takes it at once. Without rows topLevelItem gives
        // null, and nothing is current.
        rows_->setCurrentItem(rows_->topLevelItem(0));
        // Needed besides the signal, which is not sent when there was no current row before and
        // there is none now.
        choose_->setEnabled(rows_->currentItem() != nullptr);
        if (choices.empty()) {
            note_->setText("Nessuna riga corrisponde.");
        } else if (choices.size() >= HotKeyLink::MostChoices) {
            // A list that reaches the limit is taken to be cut short, so the clerk is told to
            // narrow the search instead of being given a total.
            note_->setText(
                QString("Sono mostrate le prime %1 righe: scrivere di più per restringere l'elenco.")
                    .arg(HotKeyLink::MostChoices));
        } else {
            note_->setText(choices.size() == 1 ? QString("1 riga.")
                                               : QString("%1 righe.").arg(choices.size()));
        }
    }

    // Enter and a double click arrive here even when the button is hidden or disabled, so both
    // conditions are checked again.
    void Choose() {
        if (canChoose_ && rows_->currentItem()) accept();
    }

    HotKeyLink& link_;
    bool canChoose_;
    bool opensForm_ = false;
    QLineEdit* filter_;
    QRadioButton* byCode_;
    QRadioButton* byDescription_;
    QTreeWidget* rows_;
    QLabel* note_;
    QStatusBar* status_;
    QPushButton* choose_;
    QPushButton* openForm_;
};

}  // namespace

// The link must name a form, and that name must be among the commands of the running application;
// a name that is not there counts as no form.
bool HasTableForm(const HotKeyLink& link) {
    const auto& commands = HostApplication::Current().Commands();
    return !link.RunForm().empty() &&
           std::ranges::find(commands, link.RunForm(), &MenuCommand::name) != commands.end();
}

SearchChoice RunSearchList(HotKeyLink& link, const QString& title, const QString& start, bool canChoose,
                           QWidget* parent) {
    // Declared before the list, so it is destroyed after the dialog has gone. The parent is
    // dereferenced here and must not be null.
    const KeyboardReturn keyboard(*parent);
    SearchList list(link, title, canChoose, parent);
    list.setObjectName("search-list");
    list.Start(start);
    list.exec();
    return list.Choice();
}

}  // namespace velonte
