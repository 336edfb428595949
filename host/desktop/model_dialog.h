#pragma once

#include <QDialog>

#include "host/desktop/page_view.h"
#include "host/forms/dialog.h"

namespace velonte {

// A modal dialog of the model, laid out from its resource. It stays open for as long as the model's does;
// Esc and the window's close button are its Cancel.
class ModelDialog : public QDialog {
public:
    ModelDialog(CParsedDialog& dialog, QWidget* parent);

    PageView& Page() { return page_; }

    void reject() override;

private:
    void AfterChange();

    CParsedDialog& dialog_;
    PageView page_;
};

}  // namespace velonte
