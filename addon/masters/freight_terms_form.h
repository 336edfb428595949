#pragma once

#include "addon/masters/code_table_binding.h"
#include "addon/tables/freight_term.h"
#include "host/erp/masters.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

// Only the numbering columns of the term's kind of waybill can be typed, whenever a term is started or
// edited. Their values stay as they are: a stored term keeps what it holds.
class DBTOrbPorti : public CodeTableBinding<TOrbPorti> {
public:
    void LockFieldsForNew() override;
    void LockFieldsForEdit() override;
};

class COrbPortiDoc : public CAbstractFormDoc {
public:
    DBTOrbPorti MasterBinding;
    VatRegisterLink RegistroIVALink;
    AccountingTemplateLink ModelloContabileLink;
    ReceiptBookLink BollettarioLink;

private:
    void SetUpDocument() override;
    // Empties the numbering columns that the new kind of waybill does not use.
    void OnTipoBollettaChanged();
};

class COrbPortiView : public CMasterFormView {
public:
    COrbPortiView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
