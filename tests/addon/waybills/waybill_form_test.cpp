/*
 * Drives the delivery and pickup forms the way a clerk does and checks what the controls show and
 * what ends up in the tables. A test first stores rows through the fixture's helpers, then opens a
 * form by its command, sets controls, answers the questions and message boxes that follow, and
 * saves. The save raises a dialog, which StoreOnly and Issue answer in two different ways. The
 * tables are read back afterwards with Find and DetailsOf, so a value that was shown but not
 * stored is noticed. Waybills are keyed by year, number and whether they are pickups, and both
 * kinds use the same tables.
 */
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/numbering.h"
#include "addon/tables/settings.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

// It has to be the year of the working day, 15 March 2005, because a new waybill gets its Anno
// from that day and the tests look for the saved row under this key.
constexpr int Year = 2005;

// Tables of cases name a control by its id; these are what a pickup does not show.
constexpr int DeliveryOnly[] = {
    id::Bollettario,
    id::RegistroIVA,
    id::Numero,
    id::SegueFattura,
    id::ChiusoIl,
    id::ConsPrevista,
    id::PesoTassato,
    id::Tariffa,
    id::TariffaConcordata,
    id::Nolo,
    id::AddGest,
    id::DirFisso,
    id::PercIAC,
    id::IAC,
    id::AddebitoGiacenza,
    id::TotaleImponibile,
    id::CodiceIVA,
    id::TotaleImposta,
    id::TotaleDocumento,
    id::Anticipata,
    id::Bollo,
    id::PercProvv,
    id::ImpProvv,
    id::TotaleDaPagare,
    id::NoloCorrispondente,
    id::Emessa,
    id::Incassata,
    id::IdFattura,
    id::DescriFattura,
    id::GiacentePresso,
};
// The counterpart of the table above: these must stay visible on a pickup, so that hiding too much
// fails the test as surely as hiding too little.
constexpr int AlsoOnPickups[] = {id::Valore,        id::ContrattoStandard,    id::AddebitoRitiro,
                                 id::PrMittCodice,  id::PrMittRagSoc,         id::Contrassegno,
                                 id::ImportoCTerzi, id::CodiceCorrispondente, id::Divisa};

// Form and Document look up the front form at each call, so they follow the clerk from one window
// to the next. A reference kept from them must not be used after that form is closed.
class WaybillForm : public Office {
protected:
    const CMasterFrame& Form() const { return *HostApplication::Current().FrontForm(); }
    // The cast is to a reference, so it throws std::bad_cast when the front form shows some other
    // kind of document.
    COrbBolletteDoc& Document() const { return dynamic_cast<COrbBolletteDoc&>(Form().GetDocument()); }

    // The titles come in the order of the tabs, so comparing the result with a list checks the
    // order too.
    std::vector<std::string> TabTitles() const {
        std::vector<std::string> titles;
        for (const auto& tab : Form().GetView().FindControl<CTabManager>(id::WaybillTabs)->Tabs())
            titles.push_back(tab->Resource().title);
        return titles;
    }

    std::string Label(int control) const { return Form().GetView().GetControl(control).Label(); }

    // A delivery of 30 kg to Lodi that the customer C001 sends, stored but not issued.
    static TOrbBollette StoredDelivery(int number) {
        // The last part of the key is the Ritiro flag, false for a delivery. The record is
        // returned without being inserted, which lets a test change fields before it stores the
        // row.
        auto waybill = WithKey<TOrbBollette>(Year, number, false);
        waybill.Data = MakeDate(Year, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.Bollettario = "B1";
        waybill.CodiceCliente = "C001";
        waybill.Zona = "LO";
        waybill.Divisa = "EUR";
        // Under the freight term FRANCO the customer is the sender, so this code has to agree with
        // CodiceCliente.
        waybill.MittCodice = "C001";
        waybill.MittSede = "S1";
        // It differs from the name in the customer's own record, Officine Brambati S.p.A., so an
        // edit that fetched the name again would be seen to overwrite it.
        waybill.MittRagSoc = "Officine Brambati Magazzino";
        waybill.DestRagSoc = "Ferramenta Lodigiana";
        waybill.DestCitta = "Lodi";
        waybill.DestProvincia = "LO";
        waybill.NumeroColli = 1;
        waybill.Peso = 30;
        waybill.PesoTassatoAuto = true;
        // This amount and the next stand for what a clerk types. Pricing has no part in them, and
        // the edit tests expect 150 and 5 to come back unchanged.
        waybill.Contrassegno = 150;
        waybill.AddebitoRitiro = 5;
        return waybill;
    }

    // Of the first type, priced in euro: 20 up to 100 kg in each of the zones. It takes the place of the
    // sample company's contract of that type, bands and charges included.
    static void AddContract(std::string_view customer, std::initializer_list<std::string_view> zones) {
        // The contract is not read first: its key is enough to find the bands and charges that
        // hang on it. They are deleted before their header, and the same record is then inserted
        // again without any charges.
        auto contract = WithKey<TOrbContratti>(customer, TipoContratto::BracketByTaxableWeight);
        for (const auto& band : DetailsOf<TOrbContrattiZone>(contract)) Delete(band);
        for (const auto& charge : DetailsOf<TOrbContrattiSpese>(contract)) Delete(charge);
        Delete(contract);
        contract.Divisa = "EUR";
        Insert(contract);
        for (const std::string_view zone : zones) {
            // Each zone gets a single band, number 1. Its price is for the whole shipment and not
            // per kilogram: 30 kg fall under the limit of 100, so the freight is 20.
            auto band = WithKey<TOrbContrattiZone>(customer, TipoContratto::BracketByTaxableWeight, zone, 1);
            band.AQta = 100;
            band.Prezzo = 20;
            Insert(band);
        }
    }

    // As the form's handlers do when they need the clerk's answer, after his change has been dealt with.
    void Post(WaybillMessage message, int parameter = 0) const {
        // A posted message waits in the queue until the form handles its next events. A test
        // therefore sets some other control after posting and looks for the question then.
        Form().GetView().PostMessage(message, parameter);
    }

    // Stores the waybill and nothing else: the save's dialog is answered with the waybill neither issued,
    // nor moved, nor printed.
    Clerk& StoreOnly() { return velonte::StoreOnly(clerk); }
    static Clerk& StoreOnly(Clerk& someone) { return velonte::StoreOnly(someone); }

    // Issues the waybill as the save's dialog offers it, without printing it.
    Clerk& Issue() { return clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok(); }

    // It writes row 1 of a delivery, so it can be used once for each waybill: a second call would
    // insert the same key again.
    static void AddCharge(const TOrbBollette& waybill, std::string_view code, double amount) {
        auto charge = WithKey<TOrbBolletteSpese>(waybill.Anno.Get(), waybill.IdBolletta.Get(), false, 1);
        charge.CodiceSpesa = code;
        charge.Importo = amount;
        Insert(charge);
    }
};

// The pickup form lacks the tabs for charges and for international shipments, and it prints with a
// layout of its own. The first form is closed before the second is opened because the helpers read
// the form in front.
TEST_F(WaybillForm, EachKindOpensFromItsCommandWithItsOwnTabs) {
    clerk.Open("RunFormBolletteConsegna");
    EXPECT_EQ(clerk.Window(), "Bollette di Consegna");
    EXPECT_EQ(TabTitles(),
              (std::vector<std::string>{"Importi", "Spese", "Colli", "Internazionale", "Manutenzione"}));
    EXPECT_EQ(Form().GetDocument().ReportName, "report\\BollettaConsegna.wrm");
    clerk.Close();

    clerk.Open("RunFormBolletteRitiro");
    EXPECT_EQ(clerk.Window(), "Bollette di Ritiro");
    EXPECT_EQ(TabTitles(), (std::vector<std::string>{"Importi", "Colli", "Manutenzione"}));
    EXPECT_EQ(Form().GetDocument().ReportName, "report\\BollettaRitiro.wrm");
}

TEST_F(WaybillForm, APickupHidesWhatOnlyADeliveryCarriesAndSpeaksOfAMissedPickup) {
    clerk.Open("RunFormBolletteRitiro").New();
    // The control's id is printed on failure, since the loop would otherwise not tell which of
    // them was visible.
    for (const int control : DeliveryOnly) EXPECT_TRUE(clerk.IsHidden(control)) << control;
    for (const int control : AlsoOnPickups) EXPECT_FALSE(clerk.IsHidden(control)) << control;
    EXPECT_EQ(Label(id::Giacente), "Manc.Rit.");
    EXPECT_EQ(Label(id::IdGiacenza), "ID Manc.Rit.");
    EXPECT_EQ(Label(id::MotivoGiacenza), "Motivo Mancato Ritiro");
    EXPECT_EQ(Label(id::ConsEffettiva), "Ritiro Effettivo");
    clerk.Cancel().Close();

    // The delivery form comes second on purpose for this check: anything the pickup had hidden or
    // renamed for good would show up here.
    clerk.Open("RunFormBolletteConsegna").New();
    for (const int control : DeliveryOnly) EXPECT_FALSE(clerk.IsHidden(control)) << control;
    EXPECT_EQ(Label(id::Giacente), "Giacente");
    EXPECT_EQ(Label(id::ConsEffettiva), "Consegna Effetiva");
}

TEST_F(WaybillForm, ADeliveryIsEnteredAndStoredWithItsParcelsAndCharges) {
    clerk.Open("RunFormBolletteConsegna").New();
    EXPECT_EQ(clerk.Number(id::Anno), Year);
    // The number is a proposal at this point. The counter moves when the waybill is saved, which
    // the last check of the test confirms.
    EXPECT_EQ(clerk.Number(id::IdBolletta), 1);
    EXPECT_EQ(clerk.Text(id::Data), "2005-03-15");
    EXPECT_EQ(clerk.Text(id::ConsPrevista), "2005-03-15");
    EXPECT_EQ(clerk.Text(id::Deposito), "SEDE");
    EXPECT_EQ(clerk.Text(id::CodiceIVAAnticipata), "E15");
    EXPECT_EQ(clerk.Text(id::CodiceIVABollo), "E15");

    // The contract puts its fuel charge on the delivery, and offers its tail lift.
    clerk.Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001").Set(id::Zona, "LO").No();
    EXPECT_EQ(clerk.Text(id::ClienteRagSoc), "Officine Brambati S.p.A.");
    clerk.Set(id::DestRagSoc, "Ferramenta Lodigiana").Set(id::DestCitta, "Lodi").Set(id::DestProvincia, "LO");
    // Lodi, which the contract lacks, is priced as Lombardia: from the zone typed, then from the town.
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("'LOM'"), HasSubstr("'LOM'")));
    // Two parcels give the grid two rows, which are filled below without adding any. Their
    // weights, 12.5 and 17.5, add up to the 30 typed here.
    clerk.Set(id::Merce, "Bulloneria").Set(id::NumeroColli, 2).Set(id::Peso, 30.0);
    clerk.Set(id::Segnacollo, 0, "BR-1").Set(id::ColloPeso, 0, 12.5);
    clerk.Set(id::Segnacollo, 1, "BR-2").Set(id::ColloPeso, 1, 17.5);
    // Row 0 already holds the contract's fuel charge, so the added row has index 1 and is stored
    // as Riga 2.
    clerk.AddRow(id::ChargesGrid).Set(id::CodiceSpesa, 1, "PIANO").Set(id::SpesaImporto, 1, 8.0);
    clerk.Set(id::Contrassegno, 150.0);
    StoreOnly();

    // The boxes about the zone were collected above, so any found here would come from the save.
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    // Shown as stored, with what its codes name.
    EXPECT_EQ(clerk.Text(id::ClienteRagSoc), "Officine Brambati S.p.A.");
    const auto waybill = Find<TOrbBollette>(Year, 1, false);
    ASSERT_TRUE(waybill);
    EXPECT_EQ(waybill->CodiceCliente, "C001");
    EXPECT_EQ(waybill->DestCitta, "Lodi");
    EXPECT_EQ(waybill->Contrassegno, 150);
    EXPECT_EQ(waybill->Data.Get(), MakeDate(Year, 3, 15));
    // The dialog was answered without issuing, so the stored row is not marked as issued and its
    // fiscal number is blank.
    EXPECT_FALSE(waybill->Emessa);
    EXPECT_EQ(waybill->Numero, "");

    const auto parcels = DetailsOf<TOrbBolletteColli>(*waybill);
    ASSERT_EQ(parcels.size(), 2);
    for (int index : {0, 1}) {
        const TOrbBolletteColli& parcel = parcels[static_cast<std::size_t>(index)];
        // Parcels are numbered from 1 in the table, while the rows of the grid count from 0.
        EXPECT_EQ(parcel.Collo, index + 1);
        EXPECT_EQ(parcel.Segnacollo, index == 0 ? "BR-1" : "BR-2");
        EXPECT_EQ(parcel.Peso, index == 0 ? 12.5 : 17.5);
    }
    const auto charges = DetailsOf<TOrbBolletteSpese>(*waybill);
    ASSERT_EQ(charges.size(), 2);
    EXPECT_EQ(charges[0].Riga, 1);
    EXPECT_EQ(charges[0].CodiceSpesa, "CARB");
    EXPECT_EQ(charges[1].Riga, 2);
    EXPECT_EQ(charges[1].CodiceSpesa, "PIANO");
    EXPECT_EQ(charges[1].Importo, 8);
    EXPECT_FALSE(Find<TOrbBolletteInternazionale>(Year, 1, false)) << "an empty row is not stored";
    // The counter had no part in the proposal but was moved by the save: it now holds 1, the last
    // number used.
    EXPECT_EQ(Find<TOrbIdentificatori>(Year, TipoId::SeriesDeliveryWaybill)->UltimoNumero, 1);
}

// A delivery to a customer who does not exist could never be invoiced. A charge that the table of charges
// does not know is priced from the waybill alone, so it is kept.
TEST_F(WaybillForm, ACodeThatNamesNothingStopsTheSaveAndTakesTheClerkToIt) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "ZZZ");
    EXPECT_TRUE(clerk.IsUnknownCode(id::CodiceCliente));
    // This discards the messages raised while typing, so the next check sees those of the save
    // alone.
    clerk.Boxes();
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Cliente: il codice \"ZZZ\" non esiste")));
    // The form stays in entry mode with everything typed still there, so the clerk can correct the
    // code and save again.
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, false));

    clerk.Set(id::CodiceCliente, "C001").Set(id::NumeroColli, 2);
    // The unknown item goes on the second parcel, and No keeps it from being copied to the first.
    // The error can then point to one row.
    clerk.Set(id::Segnacollo, 0, "A-1").Set(id::Segnacollo, 1, "A-2").Set(id::Articolo, 1, "NOART").No();
    // Selecting the first parcel moves away from the wrong code. Without this step the last check
    // of the refusal would pass even if the form did not go back to the second parcel.
    clerk.SelectRow(id::ParcelsGrid, 0).AddRow(id::ChargesGrid);
    // The contract may have put charges of its own in the grid, so the new row is found from the
    // row count and not by a fixed index.
    clerk.Set(id::CodiceSpesa, clerk.RowCount(id::ChargesGrid) - 1, "NOSPESA");
    clerk.Boxes();
    clerk.Save();
    // Exactly one message is expected: the unknown item is reported, while the unknown charge
    // NOSPESA raises none.
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Articolo: il codice \"NOART\" non esiste")));
    EXPECT_TRUE(clerk.IsUnknownCode(id::Articolo)) << "the keyboard goes to the parcel that names it";

    clerk.Set(id::Articolo, 1, "").No();
    StoreOnly();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto waybill = Find<TOrbBollette>(Year, 1, false);
    ASSERT_TRUE(waybill);
    EXPECT_EQ(waybill->CodiceCliente, "C001");
    // The typed charge is the last row, behind any that came from the contract.
    EXPECT_EQ(DetailsOf<TOrbBolletteSpese>(*waybill).back().CodiceSpesa, "NOSPESA");
}

TEST_F(WaybillForm, TheSaveTakesTheNumberThatIsFreeThenAndPickupsAreCountedApart) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO");
    // Being shown this number does not reserve it: a colleague can save first and take it.
    EXPECT_EQ(clerk.Number(id::IdBolletta), 1);

    // A second clerk works on the same tables at the same time. His delivery is saved while the
    // first clerk still has number 1 on the screen.
    Clerk colleague(options);
    StoreOnly(colleague.Open("RunFormBolletteConsegna").New().Set(id::Porto, "ASSEGN"));
    StoreOnly(colleague.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO"));
    // His pickup gets 1 as well, although delivery 1 has just been stored, because each kind has
    // its own counter.
    EXPECT_EQ(colleague.Number(id::IdBolletta), 1);

    StoreOnly();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // The first clerk's waybill moves from 1 to 2 during the save, without a message. The freight
    // terms checked below prove that neither row overwrote the other.
    EXPECT_EQ(clerk.Number(id::IdBolletta), 2);
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->Porto, "ASSEGN");
    EXPECT_EQ(Find<TOrbBollette>(Year, 2, false)->Porto, "FRANCO");
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, true)->Porto, "FRANCO");
}

// The two kinds share a table, and the pickup has the lower number. If the delivery form did not
// filter, First would land on 3 instead of 7.
TEST_F(WaybillForm, EachFormBrowsesOnlyItsOwnKind) {
    Insert(StoredDelivery(7));
    auto pickup = StoredDelivery(3);
    pickup.Ritiro = true;
    Insert(pickup);
    clerk.Open("RunFormBolletteConsegna").Last();
    EXPECT_EQ(clerk.Number(id::IdBolletta), 7);
    EXPECT_EQ(clerk.Text(id::DescriZona), "Porto franco Lodi");
    EXPECT_EQ(clerk.Text(id::DescriMagazzino), "");
    clerk.First();
    EXPECT_EQ(clerk.Number(id::IdBolletta), 7);
    clerk.Close().Open("RunFormBolletteRitiro").First();
    EXPECT_EQ(clerk.Number(id::IdBolletta), 3);
}

// A delivery is billed by the invoice it was issued as, or later by one of the periodic run; a credit note
// that happens to have the id is not its invoice.
TEST_F(WaybillForm, TheStatusTabNamesTheInvoiceThatBillsTheDelivery) {
    // Each case stores the same invoice and changes its kind alone, so a different text on the tab
    // can have no other cause.
    const struct {
        InvoiceKind kind;
        std::string_view shown;
    } cases[] = {
        {InvoiceKind::AccompanyingInvoice, "000012 del 14/03/2005"},
        {InvoiceKind::SalesInvoice, "000012 del 14/03/2005"},
        {InvoiceKind::CreditNote, ""},
    };
    auto waybill = StoredDelivery(7);
    waybill.IdFattura = 901;
    Insert(waybill);
    for (const auto& [kind, shown] : cases) {
        // The id is the one the waybill refers to. It is the invoice's key, so the row is deleted
        // at the end of each round before the next one inserts it again.
        auto invoice = WithKey<InvoiceRecord>(901);
        invoice.Kind = kind;
        invoice.PartyType = PartyKind::Customer;
        invoice.Party = "C001";
        invoice.Number = "000012";
        invoice.Date = MakeDate(Year, 3, 14);
        Insert(invoice);
        clerk.Open("RunFormBolletteConsegna").Last();
        EXPECT_EQ(clerk.Text(id::DescriFattura), shown) << static_cast<int>(kind);
        clerk.Close();
        Delete(invoice);
    }
}

// Waybill 8 is there to be left out: one page about number 7 is expected, whatever else the table
// holds.
TEST_F(WaybillForm, ThePrintOfAWaybillIsOfThatWaybill) {
    Insert(StoredDelivery(7));
    Insert(StoredDelivery(8));
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Press(commands::Print);
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].layout, "report\\BollettaConsegna.wrm");
    // The heading joins the year and the waybill's number, not its fiscal number, which is blank
    // on this row.
    EXPECT_THAT(printed[0].html, HasSubstr("Bolletta di consegna 2005/7"));
    EXPECT_THAT(printed[0].html, HasSubstr("14/03/2005"));
    EXPECT_THAT(printed[0].html, HasSubstr("Ferramenta Lodigiana"));
}

// Merely entering edit must not undo what the clerk typed: only the figures that pricing computes move.
TEST_F(WaybillForm, EditingAnUnissuedDeliveryKeepsWhatWasTypedAndPricesItAgain) {
    // The sample contract does not price Lodi. With this one the delivery can be priced, and the
    // result, 20, differs from the freight of the stored row.
    AddContract("C001", {"MI", "LO"});
    const TOrbBollette stored = StoredDelivery(7);
    Insert(stored);
    AddCharge(stored, "PIANO", 8);

    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(id::Zona), "LO");
    EXPECT_EQ(clerk.Number(id::Contrassegno), 150);
    EXPECT_EQ(clerk.Number(id::AddebitoRitiro), 5);
    EXPECT_EQ(clerk.Text(id::MittSede), "S1");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati Magazzino");
    // The contract was stored without charges, so this row can only be the one the waybill already
    // had. Entering edit neither removes it nor adds others.
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 8);
    EXPECT_EQ(clerk.Number(id::Nolo), 20) << "30 kg are in the band up to 100 kg";
    EXPECT_EQ(clerk.Text(id::Numero), "000001") << "the receipt book's next number is proposed";
    // The waybill names a receipt book, so that field can be changed while the VAT register is
    // locked: a waybill is numbered from one of the two.
    EXPECT_FALSE(clerk.IsLocked(id::Bollettario));
    EXPECT_TRUE(clerk.IsLocked(id::RegistroIVA));

    StoreOnly();
    const auto saved = Find<TOrbBollette>(Year, 7, false);
    EXPECT_EQ(saved->Nolo, 20);
    EXPECT_EQ(saved->Contrassegno, 150);
    EXPECT_EQ(saved->Zona, "LO");
    // The number 000001 was proposed on the screen, and a save that does not issue must leave it
    // out of the table.
    EXPECT_EQ(saved->Numero, "") << "not issued, so it has no fiscal number";
    EXPECT_EQ(DetailsOf<TOrbBolletteSpese>(*saved).size(), 1);
}

// Typing a freight turns on the flag for agreed amounts, which keeps later changes from pricing it
// again. The code of the first sender fills in his name, and the clerk may then type another.
TEST_F(WaybillForm, ATypedFreightIsAgreedAndTheFirstSenderBringsHisName) {
    AddContract("C001", {"LO"});
    Insert(StoredDelivery(7));
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    EXPECT_EQ(clerk.Number(id::Nolo), 20);
    clerk.Set(id::Nolo, 55.0);
    EXPECT_TRUE(clerk.Flag(id::ImportiConcordati));
    // Another amount is changed to set off a new calculation. The freight stays at 55 and does not
    // return to the 20 of the contract.
    clerk.Set(id::AddGest, 5.0);
    EXPECT_EQ(clerk.Number(id::Nolo), 55);

    clerk.Set(id::PrMittCodice, "C002");
    EXPECT_EQ(clerk.Text(id::PrMittRagSoc), "Tessiture Valperosa S.r.l.");
    // The name is typed before the save runs, because the argument is evaluated first. The typed
    // text must be stored, not the one that the code brought.
    StoreOnly(clerk.Set(id::PrMittRagSoc, "Tessiture Valperosa, Biella"));
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, false)->PrMittRagSoc, "Tessiture Valperosa, Biella");
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, false)->Nolo, 55);
}

TEST_F(WaybillForm, EditingADeliveryWithoutAZoneClearsNoAmount) {
    TOrbBollette stored = StoredDelivery(7);
    // Without a zone no band can be chosen. The stored freight of 35 must survive, since a failed
    // pricing could otherwise leave 0 in its place.
    stored.Zona = "";
    stored.Nolo = 35;
    Insert(stored);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    EXPECT_EQ(clerk.Number(id::Contrassegno), 150);
    EXPECT_EQ(clerk.Number(id::AddebitoRitiro), 5);
    EXPECT_EQ(clerk.Number(id::Nolo), 35);
}

TEST_F(WaybillForm, EditingAnIssuedDeliveryLeavesItsFiguresAlone) {
    AddContract("C001", {"LO"});
    TOrbBollette stored = StoredDelivery(7);
    stored.Emessa = true;
    stored.Numero = "000041";
    // The contract would give 20 for this delivery, so finding 35 shows that an issued waybill is
    // not priced again.
    stored.Nolo = 35;
    Insert(stored);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    EXPECT_EQ(clerk.Number(id::Nolo), 35);
    EXPECT_EQ(clerk.Text(id::Numero), "000041");
    // Saving without issuing must not take away the number of a waybill that was issued earlier.
    StoreOnly();
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, false)->Numero, "000041");
}

TEST_F(WaybillForm, EditingADeliveryChecksWhichContractPricesIt) {
    // The setting brings the zones of the standard customer's contract into play, so STD gets a
    // contract of its own here.
    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.ZoneInCStd = true; });
    AddContract("STD", {"LO"});
    AddContract("C001", {"LO"});
    AddContract("C002", {"MI"});
    struct Case {
        std::string customer;
        TipoContratto type;
        bool marked;
        bool expected;
    };
    // Entering edit clears the mark when the customer's own contract prices the zone, and sets it
    // when he has no contract of that type but the standard customer has one. In the remaining
    // cases it stays as stored, which is why C002 appears once marked and once not.
    const Case cases[] = {
        {"C001", TipoContratto::BracketByTaxableWeight, true, false},  // its own prices the zone
        {"C002", TipoContratto::BracketByTaxableWeight, true, true},   // its own lacks the zone
        {"C002", TipoContratto::BracketByTaxableWeight, false, false},
        {"C003", TipoContratto::BracketByTaxableWeight, false, true},  // it has none of its own
        {"C003", TipoContratto::BracketByVolume, true, true},          // nor has the standard customer
        {"C003", TipoContratto::BracketByVolume, false, false},
    };
    int number = 0;
    for (const Case& test : cases) {
        // Each case gets its own waybill, numbered from 1, so no case can be affected by the one
        // before it.
        TOrbBollette stored = StoredDelivery(++number);
        stored.CodiceCliente = test.customer;
        stored.TipoContratto = test.type;
        stored.ContrattoStandard = test.marked;
        Insert(stored);
        clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, number}}).Edit();
        EXPECT_EQ(clerk.Flag(id::ContrattoStandard), test.expected) << test.customer << " " << test.marked;
        clerk.Cancel();
    }
}

TEST_F(WaybillForm, IssuingADeliveryTakesItsFiscalNumberUnlessOneWasTyped) {
    // C001's contract does not price Lodi: the freight was agreed with the customer.
    auto stored = StoredDelivery(7);
    // The flag keeps the freight of 18 as agreed, so the delivery can be issued without a contract
    // that prices it.
    stored.ImportiConcordati = true;
    stored.Nolo = 18;
    Insert(stored);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    Issue();
    const auto issued = Find<TOrbBollette>(Year, 7, false);
    EXPECT_TRUE(issued->Emessa);
    EXPECT_EQ(issued->Numero, "000001");
    EXPECT_EQ(Find<ReceiptBookNumberRecord>("B1", Year)->LastNumber, 1);

    // The number is typed by hand this time. The waybill also names the book B1, so the counter
    // standing still at 1 proves that no number was drawn from it.
    clerk.New().Set(id::Porto, "FRANCO").Set(id::Numero, "000077");
    // As the freight term gives it.
    Document().Waybill().Bollettario = "B1";
    Issue();
    // The new waybill has id 1 because number 7 was inserted directly and never moved the counter.
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->Numero, "000077");
    EXPECT_EQ(Find<ReceiptBookNumberRecord>("B1", Year)->LastNumber, 1);
}

TEST_F(WaybillForm, AnItemGivenToOneParcelIsOfferedToTheParcelsThatHadItsOldOne) {
    clerk.Open("RunFormBolletteConsegna").New();
    for (int row = 0; row < 3; ++row) clerk.AddRow(id::ParcelsGrid);
    // The third parcel gets an item of its own, and No keeps it from spreading. It must later be
    // passed over when the blank parcels are filled.
    clerk.Set(id::Articolo, 2, "VITI").No();
    // The old item of this parcel was blank, so the offer concerns the other blank ones: Yes
    // changes row 1 and leaves VITI in row 2.
    clerk.Set(id::Articolo, 0, "BULLONI");
    EXPECT_EQ(clerk.Question(), "Vuoi assegnare l'articolo 'BULLONI' a tutti i colli?");
    clerk.Yes();
    EXPECT_EQ(clerk.Text(id::Articolo, 1), "BULLONI");
    EXPECT_EQ(clerk.Text(id::Articolo, 2), "VITI");

    // Now the old item is BULLONI, so the question speaks of replacing it. After No the change
    // stays on this parcel alone.
    clerk.Set(id::Articolo, 0, "DADI");
    EXPECT_EQ(clerk.Question(),
              "Vuoi sostituire l'articolo 'BULLONI' con l'articolo 'DADI' per tutti i colli?");
    clerk.No();
    EXPECT_EQ(clerk.Text(id::Articolo, 0), "DADI");
    EXPECT_EQ(clerk.Text(id::Articolo, 1), "BULLONI");

    // The rows run from 0 to 2, so 3 names none, as when a parcel is deleted before its message is
    // handled.
    Post(ParcelArticleChangedMessage, 3);
    clerk.Set(id::Nota, "");
    EXPECT_EQ(clerk.Question(), "") << "a row that is gone is not asked about";
}

TEST_F(WaybillForm, TheChargesThatTheContractPutsOnRequestAreAskedAboutInItsOrder) {
    // It clears the sample contract's charges, so the four stored below are the whole list.
    AddContract("C001", {"LO"});
    int row = 0;
    // The first entry spells out its type because the braces of the others cannot be deduced. They
    // take the type from it.
    for (const auto& [code, kind] : {std::pair{"ASSIC", TipoSpesa::Always},
                                     {"PIANO", TipoSpesa::OnRequest},
                                     {"PREAVV", TipoSpesa::Never},
                                     {"SPONDA", TipoSpesa::OnRequest}}) {
        auto charge = WithKey<TOrbContrattiSpese>("C001", TipoContratto::BracketByTaxableWeight, ++row);
        charge.CodiceSpesa = code;
        charge.TipoSpesa = kind;
        // The amount depends on the row, so it tells the charges apart: PIANO in row 2 costs 6 and
        // SPONDA in row 4 costs 12.
        charge.Importo = row * 3;
        Insert(charge);
    }
    Insert(StoredDelivery(7));
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    const double taxableBefore = clerk.Number(id::TotaleImponibile);

    Post(AskContractChargesMessage);
    clerk.Set(id::Nota, "Piano terra");
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'PIANO' Consegna al piano?");
    clerk.No();
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?");
    clerk.Yes();
    // The charge marked Always is missing too: entering edit on a stored waybill adds nothing, and
    // the posted message deals with those on request.
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "SPONDA");
    EXPECT_EQ(clerk.Text(id::CodiceSpesaDescrizione, 0), "Sponda idraulica");
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 12);
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), taxableBefore + 12);
}

// Entering edit keeps everything; what the clerk changes afterwards runs its cascade as on a new waybill.
TEST_F(WaybillForm, AfterEnteringEditAChangedZoneOrCustomerCascadesAsTyped) {
    TOrbBollette stored = StoredDelivery(7);
    // The sample contract prices Milano and Monza differently, 8 and 15, so a change of zone shows
    // in the freight.
    stored.Zona = "MI";
    Insert(stored);
    AddCharge(stored, "PIANO", 8);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 7}}).Edit();
    ASSERT_EQ(clerk.Number(id::Nolo), 8) << "30 kg to Milano on C001's contract";
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);

    clerk.Set(id::Zona, "MB");
    EXPECT_EQ(clerk.Text(id::DescriZona), "Porto franco Monza e Brianza");
    EXPECT_EQ(clerk.Number(id::Nolo), 15) << "priced again for Monza";
    EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 1) << "the same contract, so the charges stand";

    AddContract("C002", {"MB"});
    // The change of customer may raise several questions. Each is declined, so the grid ends with
    // what the contract alone puts there.
    clerk.Set(id::CodiceCliente, "C002");
    while (!clerk.Question().empty()) clerk.No();
    EXPECT_EQ(clerk.Text(id::MittCodice), "C002") << "under FRANCO the customer sends";
    EXPECT_EQ(clerk.Number(id::Nolo), 20) << "C002's band up to 100 kg";
    EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 0) << "the new contract's charges replace the old ones";
    StoreOnly();
    const auto saved = Find<TOrbBollette>(Year, 7, false);
    EXPECT_EQ(saved->CodiceCliente, "C002");
    EXPECT_EQ(saved->Nolo, 20);
    // The charge PIANO was stored with the waybill, so the save must also delete it from the
    // table, not just from the grid.
    EXPECT_THAT(DetailsOf<TOrbBolletteSpese>(*saved), IsEmpty());
}

}  // namespace
}  // namespace velonte
