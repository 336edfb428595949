#pragma once

#include "host/forms/document.h"

namespace velonte {

// A read-only form, opened from another one, in which the clerk browses, searches and picks a record.
class CFinderDoc : public CAbstractFormDoc {
public:
    // Hands the record on screen to the caller. The form closes afterwards.
    virtual void ReturnSelection() = 0;

    // Null only when the form was not opened as a linked form.
    CAbstractFormDoc* CallerDocument() const { return caller_; }

    bool CanAddRecord() const override { return false; }
    bool CanEditRecord() const override { return false; }
    bool CanDeleteRecord() const override { return false; }

private:
    // What there is to pick from depends on the caller, so it starts afresh each time.
    void ReceiveOpenArgument(CAbstractFormDoc& caller) override {
        const bool isReopened = caller_ != nullptr;
        caller_ = &caller;
        if (isReopened) OnOpened();
    }

    CAbstractFormDoc* caller_ = nullptr;
};

}  // namespace velonte
