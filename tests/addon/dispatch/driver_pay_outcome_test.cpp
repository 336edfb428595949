#include "addon/resources/driver_pay_dialogs.h"
#include "host/erp/invoices.h"
#include "host/erp/movements.h"
#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace invoicing = ids::driver_invoicing;

// The van FA123BC left with Dario Belmonti, AU01, at 84.200 km: 0,30 a km and 2 a delivery, of agent A01
// (supplier F001). His list is paid once its outcome is recorded, not before.
class DriverPayAfterOutcome : public OutcomeOffice {
protected:
    void RunBoth() {
        clerk.Open("RunFormFatturazioneDistinte")
            .Set(invoicing::Contabilizzate, false)
            .Set(invoicing::Stampate, false)
            .Run();
        clerk.Close().Open("RunFormProvvigioniAutisti").Run();
        clerk.Close();
    }
    static std::vector<double> FeeLines() {
        std::vector<double> fees;
        for (const InvoiceLineRecord& line : All<InvoiceLineRecord>())
            if (line.Kind != LineKind::Description) fees.push_back(line.Amount);
        return fees;
    }
    static std::vector<double> Commissions() {
        std::vector<double> commissions;
        for (const AgentMovementLineRecord& line : All<AgentMovementLineRecord>())
            commissions.push_back(line.Commission);
        return commissions;
    }
};

// Back from the trip, the odometer at 84.350: 150 km at 0,30 and three deliveries at 2, 51 euro.
TEST_F(DriverPayAfterOutcome, AListWaitsForItsOutcomeAndIsPaidByTheRunsAfterIt) {
    const std::string waits =
        "La distinta 2005/" + std::to_string(list) +
        " del 15/03/2005 attende l'esito delle consegne, con i km al rientro: sarà pagata dopo.";
    RunBoth();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Nessuna distinta da elaborare", waits, "Nessuna distinta da elaborare", waits));
    const TOrbDistinte unpaid = *Find<TOrbDistinte>(2005, list);
    EXPECT_EQ(unpaid.IdFattura, 0);
    EXPECT_EQ(unpaid.IdMovAgente, 0);
    EXPECT_THAT(FeeLines(), IsEmpty());
    EXPECT_THAT(Commissions(), IsEmpty());

    clerk.Open("RunFormConsegne");
    RecordTheTrip();
    SaveOutcome();
    RunBoth();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbDistinte paid = *Find<TOrbDistinte>(2005, list);
    EXPECT_NE(paid.IdFattura, 0);
    EXPECT_NE(paid.IdMovAgente, 0);
    EXPECT_THAT(FeeLines(), ElementsAre(51));
    EXPECT_THAT(Commissions(), ElementsAre(51));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
