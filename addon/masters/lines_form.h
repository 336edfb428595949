/*
 * Declares the form for lines: a document that uses the shared code table binding as it stands,
 * with links for job order and cost centre, and the view over it.
 */
#pragma once

#include "addon/masters/code_table_binding.h"
#include "addon/tables/line.h"
#include "host/erp/masters.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

using DBTOrbLinee = CodeTableBinding<TOrbLinee>;

class COrbLineeDoc : public CAbstractFormDoc {
public:
    DBTOrbLinee MasterBinding;
    JobOrderLink CommessaLink;
    CostCentreLink CentroLink;

private:
    void SetUpDocument() override;
};

class COrbLineeView : public CMasterFormView {
public:
    COrbLineeView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
