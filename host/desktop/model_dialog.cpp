#include "host/desktop/model_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVBoxLayout>

namespace velonte {

ModelDialog::ModelDialog(CParsedDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), page_(dialog, this) {
    setWindowTitle(QString::fromStdString(dialog.Resource().title));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_.Widget());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page_.afterChange = [this] { AfterChange(); };
    // Enter on a field moves on, as on the forms; on a box or a button it answers the dialog.
    page_.takeEnter = [this] {
        if (!qobject_cast<QAbstractButton*>(QApplication::focusWidget())) return false;
        page_.Press(CParsedDialog::Ok);
        return true;
    };
    page_.Refresh();
    if (ControlEditor* first = page_.FirstUsable()) first->FocusWidget()->setFocus();
}

void ModelDialog::AfterChange() {
    page_.Refresh();
    if (!dialog_.IsOpen()) done(Accepted);
}

void ModelDialog::reject() {
    page_.Discard();
    page_.Press(CParsedDialog::Cancel);
    if (dialog_.IsOpen()) return;
    QDialog::reject();
}

}  // namespace velonte
