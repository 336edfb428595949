/*
 * Works the drivers' form through a scripted clerk and checks what the form shows against what the
 * table then holds. The fixture stores a supplier and two agents and opens the form; each test
 * then finds or starts a driver on it. Choosing an agent sets the currency, and the currency sets
 * the decimals of the amounts. For that reason the tests read amounts through Shown when the
 * format matters and through clerk.Number when the value does. Refused saves must leave both the
 * typed values and the stored rows as they were.
 */
#include "addon/resources/drivers_dialog.h"
#include "addon/tables/driver.h"
#include "host/erp/parties.h"
#include "host/forms/frame.h"
#include "host/forms/host_application.h"
#include "host/forms/toolbar.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::driver;

// A driver paid through an agent whose supplier bills in lire, and one paid through an agent who has no
// supplier at all.
class DriversForm : public Office {
protected:
    DriversForm() {
        CustomerSupplierRecord supplier;
        supplier.Kind = PartyKind::Supplier;
        supplier.Code = "F009";
        supplier.Name = "Padroncini Riuniti";
        supplier.Currency = "ITL";
        Insert(supplier);
        AgentRecord agent;
        agent.Code = "A03";
        agent.Description = "Padroncini in lire";
        agent.Supplier = "F009";
        Insert(agent);
        // The record is used again for the second agent, so Supplier has to be emptied below;
        // otherwise A04 would keep F009 and bring lire too.
        agent.Code = "A04";
        agent.Description = "Dipendente";
        agent.Supplier = "";
        Insert(agent);
        clerk.Open("RunFormAutisti");
    }

    // As the form shows it to the clerk, with the decimals of the driver's currency.
    static std::string Shown(int control) {
        // Reads whichever form is in front, so the drivers' form must be the front one when this
        // is called.
        return HostApplication::Current().FrontForm()->GetView().FindControl<BoundControl>(control)->Text();
    }
};

TEST_F(DriversForm, TheAgentBringsTheCurrencyOfHisSupplierAndTheAmountsFollowIt) {
    clerk.Find({{Codice, "AU01"}}).Edit();
    EXPECT_EQ(Shown(ImportoConsegna), "2,00");

    // Typed in lower case, the code still finds A03. The amounts keep their value and change only
    // their format: 2,00 becomes 2, while ImportoKm keeps the decimal it needs and shows 0,3.
    clerk.Set(Agente, "a03");
    EXPECT_EQ(clerk.Text(AgenteDescrizione), "Padroncini in lire");
    EXPECT_EQ(clerk.Text(Divisa), "ITL");
    EXPECT_EQ(Shown(ImportoConsegna), "2");
    EXPECT_EQ(Shown(ImportoKm), "0,3");

    // A currency typed by hand stays when another field is filled in after it.
    clerk.Set(Divisa, "USD").Set(Nome, "Dario Belmonti jr.");
    EXPECT_EQ(clerk.Text(Divisa), "USD");
    EXPECT_EQ(Shown(ImportoConsegna), "2,00");

    // Without a supplier's currency he is paid in the company's.
    clerk.Set(Agente, "A04");
    EXPECT_EQ(clerk.Text(Divisa), "EUR");
    // A03 goes first to bring back ITL; coming straight from A04, the EUR expected for the unknown
    // agent would prove nothing.
    clerk.Set(Agente, "A03").Set(Agente, "NESSUNO");
    EXPECT_EQ(clerk.Text(Divisa), "EUR");
    EXPECT_EQ(clerk.Text(AgenteDescrizione), "");
    clerk.Set(Agente, "A01");
    EXPECT_EQ(clerk.Text(Divisa), "EUR");

    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Find<TOrbAutisti>("AU01")->Divisa, "EUR");
}

TEST_F(DriversForm, AStoredDriverShowsHisAmountsInHisOwnCurrency) {
    // Written straight to the table before the form finds the driver, so the format has to come
    // from the loaded row and not from a choice of agent.
    Change(WithKey<TOrbAutisti>("AU03"), [](TOrbAutisti& driver) {
        driver.Divisa = "ITL";
        driver.ImportoKm = 580;
    });
    clerk.Find({{Codice, "AU03"}});
    EXPECT_EQ(Shown(ImportoKm), "580");
    // The decimals must come back with the driver before, not stay as the lire driver left them.
    clerk.Previous();
    EXPECT_EQ(Shown(ImportoKm), "0,35");
}

TEST_F(DriversForm, OnlyTheCodeOfAStoredDriverIsClosedToChange) {
    clerk.Find({{Codice, "AU04"}}).Edit();
    EXPECT_TRUE(clerk.IsLocked(Codice));
    // 0.275 has a decimal more than the euro amounts show elsewhere, and must still be stored
    // unrounded.
    clerk.Set(Agente, "A02").Set(PercNolo, 7.5).Set(ImportoKm, 0.275).Set(ImportoRitiro, 1.2);
    clerk.Set(ImportoConsegna, 1.8).Set(CodiceLinea, "L01").Set(Commessa, "COM2").Set(Centro, "CC1");
    EXPECT_EQ(clerk.Text(LineaDescrizione), "Milano città");
    EXPECT_EQ(clerk.Text(CommessaDescrizione), "Distribuzione Centro-Sud");
    EXPECT_EQ(clerk.Text(CentroDescrizione), "Automezzi");
    clerk.Save();

    const auto driver = Find<TOrbAutisti>("AU04");
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Agente, "A02");
    EXPECT_EQ(driver->Divisa, "EUR");
    EXPECT_EQ(driver->PercNolo, 7.5);
    EXPECT_EQ(driver->ImportoKm, 0.275);
    EXPECT_EQ(driver->ImportoRitiro, 1.2);
    EXPECT_EQ(driver->ImportoConsegna, 1.8);
    EXPECT_EQ(driver->Centro, "CC1");
}

TEST_F(DriversForm, ANewDriverNeedsACodeAndLosesNothingTypedMeanwhile) {
    clerk.New().Set(Nome, "Lia Scarponi").Set(Agente, "A03").Set(ImportoKm, 450).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("incompleta")));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Text(Nome), "Lia Scarponi");

    // AU01 is taken, so this save is refused as well. The currency that the agent brought must
    // outlast both refusals.
    clerk.Set(Codice, "AU01").Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Esiste già")));
    EXPECT_EQ(clerk.Text(Divisa), "ITL");

    // The code typed as au05 is found as AU05, with the name and amount typed before the first
    // refusal.
    clerk.Set(Codice, "au05").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto driver = Find<TOrbAutisti>("AU05");
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->Nome, "Lia Scarponi");
    EXPECT_EQ(driver->ImportoKm, 450);
    EXPECT_EQ(Find<TOrbAutisti>("AU01")->Nome, "Dario Belmonti");
}

TEST_F(DriversForm, WhatTheFieldsCannotHoldIsRefusedAndTheOldValueStays) {
    clerk.Find({{Codice, "AU01"}}).Edit();
    EXPECT_THAT([&] { clerk.Set(PercNolo, "dieci"); }, testing::ThrowsMessage<Refused>(HasSubstr("non è")));
    // Written as a number, but beyond the largest double, about 1.8e308.
    EXPECT_THAT([&] { clerk.Set(ImportoKm, "1e400"); }, testing::ThrowsMessage<Refused>(HasSubstr("non è")));
    EXPECT_EQ(clerk.Number(PercNolo), 10);
    EXPECT_EQ(clerk.Number(ImportoKm), 0.3);
}

TEST_F(DriversForm, ADriverThatAColleagueIsEditingOrHasDeletedIsNotOverwritten) {
    Clerk colleague(options);
    // The colleague has to start first: the clerk's own Edit then meets a row already being edited
    // and leaves the form browsing.
    colleague.Open("RunFormAutisti").Find({{Codice, "AU02"}}).Edit();
    clerk.Find({{Codice, "AU02"}}).Edit();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("altro utente")));
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);

    colleague.Cancel();
    clerk.Edit().Set(Nome, "Marta Corvesi Pini");
    // Deleted under the open edit, so it is Save that finds the row gone. The form stays in edit
    // with the typed name.
    Delete(WithKey<TOrbAutisti>("AU02"));
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("eliminato")));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    EXPECT_EQ(clerk.Text(Nome), "Marta Corvesi Pini");
}

TEST_F(DriversForm, ThePrintNamesWhatEachDriverIsChargedToAndShowsHisAmountsInHisCurrency) {
    // The currency is emptied here, yet the print is expected to show EUR for this driver.
    clerk.Find({{Codice, "AU01"}}).Edit().Set(Commessa, "COM1").Set(Centro, "CC2").Set(Divisa, "").Save();
    clerk.Find({{Codice, "AU03"}}).Edit().Set(Agente, "A03").Set(ImportoKm, 580).Save();
    const std::string print = WordsOf(clerk.Press(commands::Print).Printed());
    EXPECT_THAT(print, HasSubstr("COM1 Distribuzione Nord CC2 Magazzino EUR 10 0,30 1,50 2,00"));
    // The space after 580 belongs to the check: with decimals, as in 580,00, the text would not
    // match.
    EXPECT_THAT(print, HasSubstr("A03 Padroncini in lire ITL 12 580 "));
}

}  // namespace
}  // namespace velonte
