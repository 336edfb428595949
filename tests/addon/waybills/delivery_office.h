#pragma once

#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/waybill_document.h"
#include "host/forms/host_application.h"
#include "tests/support/office.h"

namespace velonte {

// A clerk of the sample company at the delivery form. C001 sends 60 kg to Milano, 12 of freight on his
// contract and 4 % of fuel on it: carriage paid (FRANCO), numbered from receipt book B1 and billed by the
// month's invoicing; or carriage forward (ASSEGN), an invoice of register VEN in itself.
class DeliveryOffice : public Office {
protected:
    using Office::Office;

    static constexpr int Year = 2005;

    COrbBolletteDoc& Document() const {
        return dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    }

    void AnswerNoToEveryQuestion() {
        while (!clerk.Question().empty()) clerk.No();
    }

    Clerk& TypeDelivery(std::string_view porto = "FRANCO", Date date = MakeDate(Year, 3, 15)) {
        namespace id = ids::waybill;
        clerk.Open("RunFormBolletteConsegna").New().Set(id::Data, date).Set(id::Porto, std::string(porto));
        clerk.Set(id::CodiceCliente, "C001");
        AnswerNoToEveryQuestion();
        clerk.Set(id::Zona, "MI");
        AnswerNoToEveryQuestion();
        clerk.Set(id::DestRagSoc, "Ferramenta Brambilla").Set(id::Peso, 60.0);
        AnswerNoToEveryQuestion();
        return clerk;
    }

    // Issued on its save, without a print; it returns the waybill's own number.
    int IssueDelivery(std::string_view porto = "FRANCO", Date date = MakeDate(Year, 3, 15)) {
        TypeDelivery(porto, date).Save().Set(ids::confirm_operations::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        return static_cast<int>(clerk.Number(ids::waybill::IdBolletta));
    }

    // The month's invoicing, without prints.
    void RunInvoicing() {
        clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false).Run();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
    }
};

}  // namespace velonte
