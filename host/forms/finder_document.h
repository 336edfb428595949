#pragma once

#include <utility>

#include "host/forms/document.h"

namespace velonte {

// What the finder frame asks of its document: to hand the record on screen to the form it was opened
// from.
class FinderSelection {
public:
    virtual ~FinderSelection() = default;

    // Hands the record on screen to the caller. The form closes afterwards.
    virtual void ReturnSelection() = 0;

    // Null only when the form was not opened as a linked form.
    CAbstractFormDoc* CallerDocument() const { return caller_; }

protected:
    // True when the form had a caller already, and so was asked for again.
    bool TakeCaller(CAbstractFormDoc& caller) { return std::exchange(caller_, &caller) != nullptr; }

private:
    CAbstractFormDoc* caller_ = nullptr;
};

// A read-only form, opened from another one, in which the clerk browses, searches and picks a record. It
// may be built on a form document of its own kind, to show its records as that form does.
template <class Form = CAbstractFormDoc>
class FinderDocument : public Form, public FinderSelection {
public:
    using Form::Form;

    bool CanAddRecord() const override { return false; }
    bool CanEditRecord() const override { return false; }
    bool CanDeleteRecord() const override { return false; }

private:
    // What there is to pick from depends on the caller, so it starts afresh each time.
    void ReceiveOpenArgument(CAbstractFormDoc& caller) override {
        if (TakeCaller(caller)) this->OnOpened();
    }
};

using CFinderDoc = FinderDocument<>;

}  // namespace velonte
