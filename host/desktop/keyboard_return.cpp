/*
 * Notes which window, widget and form have the keyboard when a box is about to open, and hands it
 * back when the note is destroyed. The pointers are QPointers, so whatever is deleted in the
 * meantime reads as null.
 */
#include "host/desktop/keyboard_return.h"

#include <QApplication>

#include "host/desktop/form_window.h"

namespace velonte {
namespace {

QWidget* ActiveWindow(QWidget& fallback) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return fallback.window();
}

FormWindow* FormOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* form = dynamic_cast<FormWindow*>(widget)) return form;
    }
    return nullptr;
}

void FocusFirst(QWidget& window) {
    // The focus chain is a ring, so coming back to the window means that nothing in it takes keys.
    for (QWidget* next = window.nextInFocusChain(); next && next != &window;
         next = next->nextInFocusChain()) {
        if (TakesKeys(next) && window.isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

bool TakesKeys(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The members are initialised in the order of their declaration, and each one here needs the one
// before it.
KeyboardReturn::KeyboardReturn(QWidget& fallback, FormWindow* front)
    : window_(ActiveWindow(fallback)), focus_(window_->focusWidget()), form_(FormOf(focus_)) {
    if (!form_ && front && window_->isAncestorOf(front)) form_ = front;
}

KeyboardReturn::~KeyboardReturn() {
    if (!window_ || !window_->isVisible()) return;
    window_->activateWindow();
    if (form_ && form_->window() == window_) {
        form_->GiveFocusBack(focus_);
        return;
    }
    if (TakesKeys(focus_) && window_->isAncestorOf(focus_)) {
        focus_->setFocus(Qt::OtherFocusReason);
    } else if (!TakesKeys(window_->focusWidget())) {
        // Reached only when the window's present focus widget cannot take keys either.
        FocusFirst(*window_);
    }
}

}  // namespace velonte
