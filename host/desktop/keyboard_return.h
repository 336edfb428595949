#pragma once

#include <QPointer>
#include <QWidget>

namespace velonte {

class FormWindow;

// Held while a box, a dialog, a search list or a calendar is open. Once it has closed, the window beneath
// is made active again, as not every platform does, and the keyboard goes to the control that the form
// asks for, else to the one that had it, else to the form's first that takes input.
class KeyboardReturn {
public:
    // The front form, when the box opens over the main window: it is the one that may ask for a control.
    explicit KeyboardReturn(QWidget& fallback, FormWindow* front = nullptr);
    ~KeyboardReturn();
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
    QPointer<FormWindow> form_;
};

// Whether Tab could bring the keyboard to the widget just now.
bool TakesKeys(const QWidget* widget);

}  // namespace velonte
