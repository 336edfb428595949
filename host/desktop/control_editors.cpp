#include "host/desktop/control_editors.h"

#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStringListModel>
#include <QTimer>

#include "host/desktop/date_picker.h"
#include "host/desktop/icons.h"
#include "host/desktop/search_list.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

constexpr int WidestField = 60;
constexpr int NarrowestField = 3;
constexpr int MemoLines = 4;

QString Qt(const std::string& text) { return QString::fromStdString(text); }

bool IsEnter(const QKeyEvent& key) { return key.key() == ::Qt::Key_Return || key.key() == ::Qt::Key_Enter; }

// Browsing keys belong to the form, even where a text would take them to move its cursor.
bool IsFormKey(const QKeyEvent& key) {
    if (key.modifiers() != ::Qt::ControlModifier) return false;
    switch (key.key()) {
        case ::Qt::Key_Home:
        case ::Qt::Key_End:
        case ::Qt::Key_PageUp:
        case ::Qt::Key_PageDown:
        case ::Qt::Key_Delete:
            return true;
        default:
            return false;
    }
}

// A text longer than its field shows its beginning, as the clerk reads it, and not its end.
void ShowFromTheStart(QLineEdit& edit, const QString& text) {
    edit.setText(text);
    edit.setCursorPosition(0);
}

// A read-only field can be clicked into, to copy from it, but Tab passes it by.
void AllowKeyboard(QWidget& widget, bool usable) {
    widget.setFocusPolicy(usable ? ::Qt::StrongFocus : ::Qt::ClickFocus);
}

QToolButton* SmallButton(QWidget* parent, const QIcon& icon, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setToolTip(tip);
    button->setFocusPolicy(::Qt::NoFocus);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

QString PlainLabel(const std::string& label) {
    QString text = Qt(label);
    text.replace("&&", "\x01").remove('&').replace("\x01", "&");
    return text;
}

bool IsNumber(const DataValue& value) {
    switch (value.GetDataType()) {
        case DataType::Integer:
        case DataType::Long:
        case DataType::Double:
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent:
            return true;
        default:
            return false;
    }
}

int CharactersFor(const BoundControl& control) {
    const DialogItem* item = control.Page().Resource().content.Find(control.Id());
    if (item && item->width > 0) return item->width;
    const DataValue& value = control.Value();
    switch (value.GetDataType()) {
        case DataType::String: {
            const int length = static_cast<const StringValue&>(value).Length();
            return length == 0 ? WidestField / 2 : std::clamp(length, NarrowestField, WidestField);
        }
        case DataType::Integer:
            return 7;
        case DataType::Long:
            return 11;
        case DataType::Date:
            return 10;
        case DataType::Percent:
            return 8;
        default:
            // 1.234.567,89
            return 12;
    }
}

int WidthForCharacters(const QWidget& widget, int characters) {
    // Codes are in capitals, which are wider than the average letter.
    const int character = widget.fontMetrics().horizontalAdvance('W') * 3 / 4;
    return character * (characters + 1) + 12;
}

// A number is digits and their separators, narrower than letters.
int WidthForDigits(const QWidget& widget, int digits) {
    return widget.fontMetrics().horizontalAdvance('0') * (digits + 1) + 12;
}

int FieldWidth(const QWidget& widget, const BoundControl& control) {
    const int characters = CharactersFor(control);
    return IsNumber(control.Value()) ? WidthForDigits(widget, characters)
                                     : WidthForCharacters(widget, characters);
}

ControlEditor::ControlEditor(Control& control, EditorPage& page) : page_(page), control_(&control) {}

void ControlEditor::SetLabel(QLabel* label) {
    label_ = label;
    if (label_) label_->setBuddy(FocusWidget());
}

void ControlEditor::Watch(QWidget* widget) { widget->installEventFilter(this); }

void ControlEditor::Refresh() {
    if (!control_) return;
    const bool visible = control_->IsVisible();
    Widget()->setVisible(visible);
    if (label_) {
        label_->setVisible(visible);
        label_->setText(Qt(control_->Label()));
    }
}

QString ControlEditor::Prompt() const { return control_ ? Qt(control_->Prompt()) : QString(); }

void ControlEditor::Refuse(const std::string& refusal, bool refocus) {
    Refresh();
    HostApplication::Current().ShowBox(refusal, BoxType::Stop);
    if (!refocus) return;
    QWidget* focus = FocusWidget();
    QTimer::singleShot(0, focus, [focus] { focus->setFocus(::Qt::OtherFocusReason); });
}

bool ControlEditor::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (!control_) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (IsFormKey(static_cast<QKeyEvent&>(*event))) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(*event);
            if (key.key() == ::Qt::Key_F4 && key.modifiers() == ::Qt::NoModifier) return OpenHelper();
            if (IsEnter(key) && !(key.modifiers() & ::Qt::ControlModifier)) return OnEnter();
            if (key.key() == ::Qt::Key_Tab || key.key() == ::Qt::Key_Backtab) return !Commit();
            break;
        }
        case QEvent::FocusIn:
            page_.Focused(*this);
            FocusEntered();
            break;
        case QEvent::FocusOut: {
            // A box or a popup of our own takes the keyboard for a moment, and gives it back.
            const auto reason = static_cast<QFocusEvent&>(*event).reason();
            if (reason == ::Qt::ActiveWindowFocusReason || reason == ::Qt::PopupFocusReason) break;
            // Nor does a grid's cell editor, which is still the grid.
            if (Widget()->isAncestorOf(QApplication::focusWidget())) break;
            page_.Left(*this);
            if (Leave()) FocusLeft();
            break;
        }
        default:
            break;
    }
    return false;
}

bool ControlEditor::OnEnter() {
    if (Commit()) page_.Entered(*this);
    return true;
}

LineEditor::LineEditor(BoundControl& control, EditorPage& page, QWidget* parent)
    : ControlEditor(control, page), box_(new QWidget(parent)), edit_(new QLineEdit(box_)) {
    auto* layout = new QHBoxLayout(box_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(edit_);
    edit_->setFixedWidth(FieldWidth(*edit_, control));
    if (const auto* text = dynamic_cast<const StringValue*>(&control.Value()); text && text->Length() > 0) {
        edit_->setMaxLength(text->Length());
    }
    if (IsNumber(control.Value())) edit_->setAlignment(::Qt::AlignRight | ::Qt::AlignVCenter);
    if (control.Kind() == ItemKind::Static) edit_->setFocusPolicy(::Qt::ClickFocus);
    if (control.Link()) {
        helper_ = SmallButton(box_, SearchListIcon(), "Elenco per codice o descrizione (F4)");
    } else if (IsDate() && control.Kind() != ItemKind::Static) {
        helper_ = SmallButton(box_, CalendarIcon(), "Calendario (F4)");
    }
    if (helper_) {
        layout->addWidget(helper_);
        connect(helper_, &QToolButton::clicked, this, [this] { OpenHelper(); });
    }
    if (control.AutoFlag()) {
        automatic_ = new QCheckBox("auto", box_);
        automatic_->setToolTip("Calcolato dal programma finché è spuntato");
        automatic_->setFocusPolicy(::Qt::ClickFocus);
        layout->addWidget(automatic_);
        connect(automatic_, &QCheckBox::clicked, this, [this](bool automatic) {
            if (!Model()) return;
            Bound().SwitchAutoFlag(automatic);
            page_.Changed();
        });
    }
    connect(edit_, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    Watch(edit_);
}

bool LineEditor::IsDate() const { return Bound().Value().GetDataType() == DataType::Date; }

void LineEditor::Refresh() {
    ControlEditor::Refresh();
    if (!Model()) return;
    const bool usable = IsUsable();
    edit_->setReadOnly(!usable);
    if (Model()->Kind() != ItemKind::Static) AllowKeyboard(*edit_, usable);
    if (!edited_ && !edit_->hasFocus()) {
        ShowFromTheStart(*edit_, Qt(Bound().Text()));
    } else if (!edited_) {
        edit_->setText(Qt(usable ? Bound().EditText() : Bound().Text()));
    }
    edit_->setProperty("unknownCode", Bound().IsUnknownCode());
    edit_->setToolTip(Bound().IsUnknownCode() ? "Codice inesistente" : QString());
    edit_->style()->polish(edit_);
    if (helper_) helper_->setEnabled(Bound().Link() ? true : usable);
    if (automatic_) {
        automatic_->setChecked(*Bound().AutoFlag());
        automatic_->setEnabled(usable);
    }
}

bool LineEditor::Commit() {
    if (!Model() || !std::exchange(edited_, false)) return true;
    if (const Refusal refusal = Bound().Type(edit_->text().toStdString())) {
        Refuse(*refusal);
        return false;
    }
    page_.Changed();
    return true;
}

// A code that the clerk passes through is looked up again, as it may have been added meanwhile.
bool LineEditor::Leave() {
    if (!Model() || edited_) return Commit();
    Bound().LookUpAgain();
    page_.Changed();
    return true;
}

void LineEditor::FocusEntered() {
    if (!IsUsable() || edited_) return;
    edit_->setText(Qt(Bound().EditText()));
    edit_->selectAll();
    // A click that brought the keyboard here would put the cursor in place of the selection.
    QTimer::singleShot(0, edit_, [edit = edit_] { edit->selectAll(); });
}

void LineEditor::FocusLeft() {
    if (Model() && !edited_) ShowFromTheStart(*edit_, Qt(Bound().Text()));
}

bool LineEditor::OpenHelper() {
    if (!Model()) return false;
    if (Bound().Link()) {
        OpenSearchList();
    } else if (helper_ && IsUsable()) {
        OpenCalendar();
    } else {
        return false;
    }
    return true;
}

QString LineEditor::Prompt() const {
    if (Model() && Model()->Page().IsFinding()) {
        return Bound().Value().GetDataType() == DataType::String
                   ? "Ricerca: un testo trova i valori che iniziano così, maiuscole o minuscole; * vale per "
                     "qualsiasi testo. Ctrl+F cerca"
                   : "Ricerca: trova il valore scritto. Ctrl+F cerca";
    }
    QString prompt = ControlEditor::Prompt();
    if (!prompt.isEmpty() || !Model()) return prompt;
    if (Bound().Link()) {
        return HasTableForm(*Bound().Link())
                   ? "F4: elenco per codice o descrizione, da cui si può aprire la scheda"
                   : "F4: elenco per codice o descrizione";
    }
    if (IsDate() && IsUsable()) return "Data come 15/03/2005 o 150305; F4: calendario";
    return {};
}

void LineEditor::OpenCalendar() {
    // The calendar opens on the day being typed.
    if (!Commit()) return;
    const auto* date = dynamic_cast<const DateValue*>(&Bound().Value());
    const auto chosen = PickDate(edit_, date ? date->Get() : std::nullopt);
    // Without a window manager nobody gives the window back its keyboard.
    edit_->activateWindow();
    edit_->setFocus(::Qt::PopupFocusReason);
    if (chosen) Take(Qt(FormatDate(*chosen)));
}

void LineEditor::OpenSearchList() {
    HotKeyLink& link = *Bound().Link();
    const QString start = edited_ ? edit_->text() : QString();
    const SearchChoice choice =
        RunSearchList(link, PlainLabel(Model()->Label()), start, IsUsable(), edit_->window());
    // Without a window manager nobody gives the window back its keyboard.
    edit_->activateWindow();
    edit_->setFocus(::Qt::PopupFocusReason);
    if (choice.code) {
        Take(Qt(*choice.code));
    } else if (choice.openForm && Commit()) {
        HostApplication::Current().OpenTableForm(link, Bound().Value());
    }
}

void LineEditor::Take(const QString& text) {
    if (!IsUsable()) return;
    edit_->setText(text);
    edited_ = true;
    if (Commit()) FocusEntered();
}

MemoEditor::MemoEditor(BoundControl& control, EditorPage& page, QWidget* parent)
    : ControlEditor(control, page), edit_(new QPlainTextEdit(parent)) {
    edit_->setTabChangesFocus(true);
    edit_->setFixedWidth(WidthForCharacters(*edit_, CharactersFor(control)));
    edit_->setFixedHeight(edit_->fontMetrics().lineSpacing() * MemoLines + 12);
    connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
        if (edit_->hasFocus()) edited_ = true;
    });
    Watch(edit_);
}

void MemoEditor::Refresh() {
    ControlEditor::Refresh();
    if (!Model()) return;
    const bool usable = IsUsable();
    edit_->setReadOnly(!usable);
    AllowKeyboard(*edit_, usable);
    const QString text = Qt(static_cast<BoundControl&>(*Model()).Text());
    if (!edited_ && edit_->toPlainText() != text) edit_->setPlainText(text);
}

bool MemoEditor::Commit() {
    if (!Model() || !std::exchange(edited_, false)) return true;
    if (const Refusal refusal =
            static_cast<BoundControl&>(*Model()).Type(edit_->toPlainText().toStdString())) {
        Refuse(*refusal);
        return false;
    }
    page_.Changed();
    return true;
}

CheckEditor::CheckEditor(BoundControl& control, EditorPage& page, QWidget* parent)
    : ControlEditor(control, page), check_(new QCheckBox(Qt(control.Label()), parent)) {
    connect(check_, &QCheckBox::clicked, this, [this](bool checked) {
        if (!Model()) return;
        if (const Refusal refusal = static_cast<BoundControl&>(*Model()).Type(checked ? "1" : "0")) {
            return Refuse(*refusal);
        }
        page_.Changed();
    });
    Watch(check_);
}

void CheckEditor::Refresh() {
    if (!Model()) return;
    check_->setVisible(Model()->IsVisible());
    check_->setText(Qt(Model()->Label()));
    const auto* flag = dynamic_cast<const BoolValue*>(&static_cast<BoundControl&>(*Model()).Value());
    check_->setChecked(flag && flag->Get());
    check_->setEnabled(IsUsable());
}

ChoiceEditor::ChoiceEditor(BoundControl& control, EditorPage& page, QWidget* parent)
    : ControlEditor(control, page), combo_(new QComboBox(parent)) {
    if (const auto* enumeration = dynamic_cast<const EnumValue*>(&control.Value())) {
        for (const auto& item : enumeration->GetEnumeration().items) {
            combo_->addItem(Qt(std::string(item.text)), item.number);
        }
        combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(combo_, &QComboBox::activated, this, &ChoiceEditor::Choose);
        Watch(combo_);
        return;
    }
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setFixedWidth(WidthForCharacters(*combo_, CharactersFor(control)) + 20);
    auto* completer = new QCompleter(new QStringListModel(combo_), combo_);
    completer->setCaseSensitivity(::Qt::CaseInsensitive);
    completer->setFilterMode(::Qt::MatchContains);
    combo_->setCompleter(completer);
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        edited_ = true;
        if (CStrCombo* combo = Suggesting()) {
            combo->OnEditTextChanged(text.toStdString());
            ShowItems(combo->Items());
        }
    });
    connect(combo_, &QComboBox::activated, this, [this] {
        edited_ = true;
        Commit();
    });
    // The line hands the keyboard and its keys on to the combo, so the combo is the one to watch.
    Watch(combo_);
}

void ChoiceEditor::ShowItems(const std::vector<std::string>& items) {
    if (items == shownItems_) return;
    shownItems_ = items;
    QStringList texts;
    for (const std::string& item : items) texts << Qt(item);
    static_cast<QStringListModel*>(combo_->completer()->model())->setStringList(texts);
    const QString typed = combo_->currentText();
    combo_->blockSignals(true);
    combo_->clear();
    combo_->addItems(texts);
    combo_->setEditText(typed);
    combo_->blockSignals(false);
}

void ChoiceEditor::Refresh() {
    ControlEditor::Refresh();
    if (!Model()) return;
    auto& bound = static_cast<BoundControl&>(*Model());
    const bool usable = IsUsable();
    if (const auto* enumeration = dynamic_cast<const EnumValue*>(&bound.Value())) {
        combo_->setCurrentIndex(combo_->findData(enumeration->Item()));
        combo_->setEnabled(usable);
        AllowKeyboard(*combo_, usable);
        return;
    }
    if (const CStrCombo* combo = Suggesting()) ShowItems(combo->Items());
    combo_->lineEdit()->setReadOnly(!usable);
    // A read-only text in a combo looks it, as in a plain field.
    QPalette palette = combo_->palette();
    palette.setBrush(QPalette::Base, usable ? QApplication::palette(combo_).base() : palette.window());
    combo_->setPalette(palette);
    AllowKeyboard(*combo_, usable);
    AllowKeyboard(*combo_->lineEdit(), usable);
    if (!edited_) {
        combo_->setEditText(Qt(bound.Text()));
        if (!combo_->lineEdit()->hasFocus()) combo_->lineEdit()->setCursorPosition(0);
    }
}

bool ChoiceEditor::Commit() {
    if (!Model() || !combo_->isEditable() || !std::exchange(edited_, false)) return true;
    if (const Refusal refusal =
            static_cast<BoundControl&>(*Model()).Type(combo_->currentText().toStdString())) {
        Refuse(*refusal);
        return false;
    }
    page_.Changed();
    return true;
}

void ChoiceEditor::FocusLeft() {
    if (Model() && !edited_) Refresh();
}

void ChoiceEditor::Choose(int index) {
    if (!Model() || index < 0) return;
    const std::string item = std::to_string(combo_->itemData(index).toInt());
    if (const Refusal refusal = static_cast<BoundControl&>(*Model()).Type(item)) return Refuse(*refusal);
    page_.Changed();
}

ButtonEditor::ButtonEditor(Control& control, EditorPage& page, QWidget* parent)
    : ControlEditor(control, page), button_(new QPushButton(Qt(control.Label()), parent)) {
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] {
        if (Model()) page_.Press(Model()->Id());
    });
    Watch(button_);
}

bool ButtonEditor::OnEnter() {
    if (Model()) page_.Press(Model()->Id());
    return true;
}

void ButtonEditor::Refresh() {
    if (!Model()) return;
    button_->setVisible(Model()->IsVisible());
    button_->setText(Qt(Model()->Label()));
    button_->setEnabled(IsUsable());
}

}  // namespace velonte
