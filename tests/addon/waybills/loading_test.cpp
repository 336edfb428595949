#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "host/erp/movements.h"
#include "host/forms/host_application.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
using testing::Contains;
using testing::StartsWith;

constexpr int Year = 2005;

// The sample company: FRANCO puts the customer on the sender's side and numbers from receipt book B1.
// C001's contract prices Milano at 8 up to 50 kg, puts fuel at 4 % on every waybill and the tail lift
// on request.
class Loading : public Office {
protected:
    // Picked up for C001 in Milano, going to Monza: three parcels in two rows, one of two like parcels.
    static void StorePickup(int number) {
        auto pickup = WithKey<TOrbBollette>(Year, number, true);
        pickup.Data = MakeDate(Year, 3, 10);
        pickup.Porto = "FRANCO";
        pickup.CodiceCliente = "C001";
        pickup.TipoContratto = TipoContratto::BracketByTaxableWeight;
        pickup.Zona = "MI";
        pickup.MittCodice = "C001";
        pickup.MittRagSoc = "Brambati, magazzino";
        pickup.MittIndirizzo = "Via delle Fonderie 10";
        pickup.MittCitta = "Milano";
        pickup.MittCAP = "20121";
        pickup.MittProvincia = "MI";
        pickup.DestRagSoc = "Cartoleria Brianza";
        pickup.DestIndirizzo = "Via Italia 3";
        pickup.DestCitta = "Milano";
        pickup.Merce = "Bulloni";
        pickup.Nota = "Citofonare";
        pickup.NumeroColli = 3;
        pickup.Peso = 30;
        pickup.AddebitoRitiro = 6;
        pickup.Contrassegno = 100;
        pickup.Divisa = "EUR";
        Insert(pickup);
        AddParcel(pickup, 1, "A1", 2, 10);
        AddParcel(pickup, 2, "B2", 1, 10);
    }

    // Delivered to Milano on 5 March and stored since, at 20 kg, with its freight agreed at 200 and the
    // floor charge on it.
    static void StoreStoredDelivery(int number) {
        auto stored = WithKey<TOrbBollette>(Year, number, false);
        stored.Data = MakeDate(Year, 3, 5);
        stored.Porto = "FRANCO";
        stored.Bollettario = "B1";
        stored.CodiceCliente = "C001";
        stored.TipoContratto = TipoContratto::BracketByTaxableWeight;
        stored.Zona = "MI";
        stored.MittCodice = "C001";
        stored.DestRagSoc = "Ferramenta Rossi";
        stored.DestCitta = "Milano";
        stored.NumeroColli = 1;
        stored.Peso = 20;
        stored.ImportiConcordati = true;
        stored.Nolo = 200;
        stored.Divisa = "EUR";
        stored.Emessa = true;
        stored.Giacente = true;
        Insert(stored);
        AddParcel(stored, 1, "S1", 1, 20);
        auto charge = WithKey<TOrbBolletteSpese>(Year, number, false, 1);
        charge.CodiceSpesa = "PIANO";
        charge.Importo = 8;
        Insert(charge);
    }

    static void AddParcel(const TOrbBollette& waybill, int collo, std::string_view label, int quantity,
                          double weight) {
        auto parcel = WithKey<TOrbBolletteColli>(waybill.Anno.Get(), waybill.IdBolletta.Get(),
                                                 waybill.Ritiro.Get(), collo);
        parcel.Segnacollo = label;
        parcel.Quantita = quantity;
        parcel.Peso = weight;
        Insert(parcel);
    }

    // Storage on C001's contract: 5 fixed, then 2 a day and 0.5 a day for each unit of weight after
    // three free days.
    static void ChargeStorageOnContract(RapportoKG unit) {
        Change(WithKey<TOrbContratti>("C001", TipoContratto::BracketByTaxableWeight), [&](TOrbContratti& c) {
            c.FissoGiacenza = 5;
            c.GGFranchiGiac = 3;
            c.GiacGiornaliera = 2;
            c.GiacPeso = 0.5;
            c.RapportoKG = unit;
        });
    }

    static CMasterFrame* OpenForm(std::string_view title) {
        for (CMasterFrame* form : HostApplication::Current().Forms()) {
            if (form->GetDocument().Title() == title) return form;
        }
        return nullptr;
    }

    void AnswerNoToEveryQuestion() {
        while (!clerk.Question().empty()) clerk.No();
    }
};

TEST_F(Loading, APickupFillsANewDeliveryWhichIsPricedAsTypedAndTheSaveLinksThePickup) {
    StorePickup(7);
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro);
    EXPECT_EQ(clerk.Window(), "Carica Bollette di Ritiro");
    EXPECT_EQ(clerk.Number(id::IdBolletta), 7);
    clerk.Pick();

    EXPECT_EQ(clerk.Window(), "Bollette di Consegna");
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Text(id::Porto), "FRANCO");
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "C001");
    EXPECT_EQ(clerk.Text(id::Bollettario), "B1") << "numbered as the freight term says";
    EXPECT_EQ(clerk.Text(id::MittCodice), "C001");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Brambati, magazzino") << "as the pickup had it";
    EXPECT_EQ(clerk.Text(id::MittIndirizzo), "Via delle Fonderie 10");
    EXPECT_EQ(clerk.Text(id::DestRagSoc), "Cartoleria Brianza");
    EXPECT_EQ(clerk.Text(id::DestIndirizzo), "Via Italia 3");
    EXPECT_EQ(clerk.Text(id::Zona), "MI");
    EXPECT_EQ(clerk.Text(id::Merce), "Bulloni");
    EXPECT_EQ(clerk.Text(id::Nota), "Citofonare");
    EXPECT_EQ(clerk.Number(id::AddebitoRitiro), 6);
    EXPECT_EQ(clerk.Number(id::Contrassegno), 100);
    EXPECT_EQ(clerk.Number(id::Nolo), 8) << "30 kg to Milano, priced on the contract";

    ASSERT_EQ(clerk.RowCount(id::ParcelsGrid), 2) << "the pickup's rows, not one for each parcel";
    EXPECT_EQ(clerk.Text(id::Segnacollo, 0), "A1");
    EXPECT_EQ(clerk.Number(id::Quantita, 0), 2);
    EXPECT_EQ(clerk.Text(id::Segnacollo, 1), "B2");
    EXPECT_EQ(clerk.Number(id::Quantita, 1), 1);

    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1);
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "CARB");
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?");
    clerk.Yes();
    EXPECT_EQ(clerk.Question(), "") << "asked once for the whole load";
    EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 2);

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto pickup = Find<TOrbBollette>(Year, 7, true);
    ASSERT_TRUE(pickup);
    EXPECT_EQ(pickup->AnnoBollCons, Year);
    EXPECT_EQ(pickup->IdBollCons, 1);
    const auto parcels = DetailsOf<TOrbBolletteColli>(WithKey<TOrbBollette>(Year, 1, false));
    ASSERT_EQ(parcels.size(), 2U);
    EXPECT_EQ(parcels[0].Quantita, 2);

    // Delivered now, the pickup is no longer offered.
    clerk.New().Press(id::CaricaRitiro);
    EXPECT_EQ(clerk.Window(), "Carica Bollette di Ritiro");
    EXPECT_EQ(clerk.Number(id::IdBolletta), 0);
}

TEST_F(Loading, AStoredDeliveryBringsItsAmountsAndChargesAndIsChargedForTheDaysPastTheFreeOnes) {
    struct Case {
        RapportoKG unit;
        Date storedOn;
        double storage;
    };
    // The new delivery is dated 15 March.
    const Case cases[] = {
        {RapportoKG::Kilograms, MakeDate(Year, 3, 5), 89},   // 5 + 7 × 2 + 7 × 20 × 0.5
        {RapportoKG::Quintals, MakeDate(Year, 3, 5), 19.7},  // 5 + 7 × 2 + 7 × 0.2 × 0.5
        {RapportoKG::Kilograms, MakeDate(Year, 3, 13), 5},   // within the free days
        {RapportoKG::Kilograms, MakeDate(Year, 3, 20), 5},   // dated after this one
    };
    StoreStoredDelivery(4);
    clerk.Open("RunFormBolletteConsegna").New();
    for (const Case& c : cases) {
        ChargeStorageOnContract(c.unit);
        Change(WithKey<TOrbBollette>(Year, 4, false),
               [&](TOrbBollette& stored) { stored.Data = c.storedOn; });
        clerk.Press(id::CaricaGiacenza);
        ASSERT_EQ(clerk.Window(), "Carica Bollette di Consegna");
        clerk.Pick();
        AnswerNoToEveryQuestion();
        EXPECT_EQ(clerk.Number(id::PesoTassato), 20);
        EXPECT_DOUBLE_EQ(clerk.Number(id::AddebitoGiacenza), c.storage) << FormatDate(c.storedOn);
    }
    EXPECT_EQ(clerk.Number(id::Nolo), 200) << "agreed by hand, so not priced again";
    ASSERT_EQ(clerk.RowCount(id::ChargesGrid), 1) << "the stored delivery's charges replace the contract's";
    EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "PIANO");
    EXPECT_EQ(clerk.Number(id::SpesaImporto, 0), 8);
    ASSERT_EQ(clerk.RowCount(id::ParcelsGrid), 1);
    EXPECT_EQ(clerk.Text(id::Segnacollo, 0), "S1");

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto stored = Find<TOrbBollette>(Year, 4, false);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->Giacente);
    EXPECT_EQ(stored->AnnoBollCons, Year);
    const auto delivery = Find<TOrbBollette>(Year, stored->IdBollCons.Get(), false);
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->AddebitoGiacenza, 5);
    EXPECT_EQ(delivery->Nolo, 200);
}

// A customer with no contract of the waybill's type pays for the storage on the standard contract's terms.
TEST_F(Loading, WithoutAContractOfHisOwnTheCustomerIsChargedTheStandardStorage) {
    StoreStoredDelivery(4);
    Delete(WithKey<TOrbContratti>("C001", TipoContratto::BracketByTaxableWeight));
    Change(WithKey<TOrbContratti>("STD", TipoContratto::BracketByTaxableWeight), [](TOrbContratti& standard) {
        standard.Divisa = "EUR";
        standard.FissoGiacenza = 4;
        standard.GGFranchiGiac = 5;
        standard.GiacGiornaliera = 1;
        standard.GiacPeso = 0;
    });
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaGiacenza).Pick();
    AnswerNoToEveryQuestion();
    // Stored on 5 March and delivered on the 15th, five of the ten days free: 4 + 5 × 1.
    EXPECT_DOUBLE_EQ(clerk.Number(id::AddebitoGiacenza), 9);
}

// Two deliveries loaded from one waybill at once would both claim its goods. The first saved takes them;
// the other is refused and changes nothing, so that the clerk can see which delivery it was.
TEST_F(Loading, AWaybillThatAColleagueDeliveredMeanwhileIsNotLoadedTwice) {
    StorePickup(7);
    StoreStoredDelivery(4);
    const struct {
        int command;
        int source;
        bool isPickup;
    } cases[] = {{id::CaricaRitiro, 7, true}, {id::CaricaGiacenza, 4, false}};
    for (const auto& [command, source, isPickup] : cases) {
        Clerk colleague(options);
        for (Clerk* someone : {&clerk, &colleague}) {
            someone->Open("RunFormBolletteConsegna").New().Press(command).Pick();
            while (!someone->Question().empty()) someone->No();
        }
        StoreOnly(colleague);
        ASSERT_THAT(colleague.Boxes(), IsEmpty());
        const TOrbBollette taken = Find<TOrbBollette>(Year, source, isPickup).value();
        ASSERT_NE(taken.IdBollCons, 0);

        StoreOnly(clerk);
        EXPECT_THAT(clerk.Boxes(), ElementsAre(HostFormatText(
                                       "La bolletta 2005/%s è già stata caricata nella bolletta di consegna "
                                       "2005/%s: il salvataggio non è possibile.",
                                       source, taken.IdBollCons)));
        EXPECT_EQ(clerk.FormMode(), Mode::New);
        EXPECT_FALSE(Find<TOrbBollette>(Year, taken.IdBollCons + 1, false)) << "the number goes back";
        EXPECT_EQ(Find<TOrbBollette>(Year, source, isPickup)->IdBollCons, taken.IdBollCons);
        clerk.Cancel().Close();
    }
}

// Meanwhile the stored delivery went out on a list of the colleague's, whose outcome records it
// delivered: no delivery took it, yet it is no longer there to load.
TEST_F(Loading, AStoredDeliveryThatAnOutcomeDeliveredMeanwhileIsNotLoaded) {
    namespace trip = ids::dispatch;
    StoreStoredDelivery(4);
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaGiacenza).Pick();
    AnswerNoToEveryQuestion();

    Clerk colleague(options);
    colleague.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
    colleague.Set(trip::BarCode, "020054").Press(trip::ReadBarcode);
    AnswerStoreOnly(colleague.Save());
    const int list = static_cast<int>(colleague.Number(trip::IdDistinta));
    colleague.Open("RunFormConsegne").Find({{trip::IdDistinta, list}}).Edit().Set(trip::Consegnata, 0, true);
    colleague.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    ASSERT_THAT(colleague.Boxes(), IsEmpty());
    ASSERT_FALSE(Find<TOrbBollette>(Year, 4, false)->Giacente);

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("La bolletta 2005/4 non è più in giacenza: il salvataggio non è possibile."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, false)) << "the number goes back";
    const TOrbBollette delivered = Find<TOrbBollette>(Year, 4, false).value();
    EXPECT_EQ(delivered.IdBollCons, 0);
    EXPECT_EQ(delivered.ConsEffettiva, MakeDate(Year, 3, 15));
    clerk.Cancel();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Stored with 600 to collect, it goes out again under C001's contract: 1,5 % of commission, so 9 (between
// its 4 and 40), and with the stamp duty due from 77,47 of cash on delivery, the 2 of the settings. The
// storage is 4 and 1 a day for the five days past the five free ones.
TEST_F(Loading, AStoredDeliveryWithCashOnDeliveryIsBilledItsCommissionAndStampDuty) {
    StoreStoredDelivery(4);
    Change(WithKey<TOrbBollette>(Year, 4, false), [](TOrbBollette& stored) { stored.Contrassegno = 600; });
    Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) { settings.LimiteContrassegno = 77.47; });
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaGiacenza).Pick();
    AnswerNoToEveryQuestion();
    EXPECT_EQ(clerk.Number(id::ImpProvv), 9);
    EXPECT_EQ(clerk.Number(id::Bollo), 2);
    EXPECT_EQ(clerk.Text(id::CodiceIVABollo), "E15");
    // 200 of agreed freight, 6 of IAC at 3 %, 8 for the floor, 9 for the storage and 9 of commission.
    EXPECT_EQ(clerk.Number(id::TotaleImponibile), 232);

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbBollette delivery = Find<TOrbBollette>(Year, 1, false).value();
    EXPECT_EQ(delivery.ImpProvv, 9);
    EXPECT_EQ(delivery.Bollo, 2);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(Loading, ALoadGivenUpIsForgottenAndTheNextDeliveryLinksNothing) {
    StorePickup(7);
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro).Pick();
    AnswerNoToEveryQuestion();
    ASSERT_EQ(clerk.Text(id::Merce), "Bulloni");
    clerk.Cancel().New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    AnswerNoToEveryQuestion();
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_TRUE(Find<TOrbBollette>(Year, 1, false));
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->IdBollCons, 0);
}

// A new delivery starts with advanced expenses outside VAT; the stored one's code is looked up as it comes.
TEST_F(Loading, TheAdvancedExpensesOfAStoredDeliveryBearTheVatOfTheCodeThatCameWithThem) {
    StoreStoredDelivery(4);
    Change(WithKey<TOrbBollette>(Year, 4, false), [](TOrbBollette& stored) {
        stored.Anticipata = 10;
        stored.CodiceIVAAnticipata = "10";
    });
    clerk.Open("RunFormBolletteConsegna").New();
    ASSERT_EQ(clerk.Text(id::CodiceIVAAnticipata), "E15");
    clerk.Press(id::CaricaGiacenza).Pick();
    AnswerNoToEveryQuestion();
    EXPECT_EQ(clerk.Text(id::CodiceIVAAnticipata), "10");
    EXPECT_DOUBLE_EQ(clerk.Number(id::TotaleDaPagare) - clerk.Number(id::TotaleDocumento), 10 + 1);
}

TEST_F(Loading, APickerLeftOpenLoadsNothingOnceTheDeliveryIsSaved) {
    StorePickup(7);
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro);
    ASSERT_EQ(clerk.Window(), "Carica Bollette di Ritiro");
    clerk.Open("RunFormBolletteConsegna").Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C002");
    AnswerNoToEveryQuestion();
    StoreOnly(clerk);
    ASSERT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_TRUE(clerk.IsLocked(id::CaricaRitiro));

    CMasterFrame* picker = OpenForm("Carica Bollette di Ritiro");
    ASSERT_NE(picker, nullptr);
    HostApplication::Current().BringToFront(*picker);
    clerk.Pick();
    EXPECT_EQ(clerk.Window(), "Bollette di Consegna");
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "C002") << "the saved delivery stays as it was saved";
    EXPECT_FALSE(HostApplication::Current().FrontForm()->GetDocument().IsModified());
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->IdBollCons, 0);
}

// What a copied code brings shows at once, and the cascade that follows it reads the copied code's row:
// not the contract's packaging, nor a zone left from before.
TEST_F(Loading, EachCodeALoadCopiesIsLookedUpBeforeItsCascadeRuns) {
    StorePickup(7);
    Change(WithKey<TOrbBollette>(Year, 7, true), [](TOrbBollette& pickup) {
        pickup.Imballo = "SCAT";
        pickup.Zona = "MB";
    });
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro).Pick();
    AnswerNoToEveryQuestion();
    EXPECT_EQ(clerk.Text(id::ClienteRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::Imballo), "SCAT");
    EXPECT_EQ(clerk.Text(id::ImballoDescrizione), "Scatola") << "C001's contract packs on pallets";
    EXPECT_EQ(clerk.Text(id::DescriZona), "Porto franco Monza e Brianza");
    EXPECT_EQ(clerk.Number(id::Nolo), 15) << "30 kg to Monza, priced on the contract";
}

// Picked up for C002 and going to Monza, where C002's contract, which prices Torino and Piemonte only,
// does not go. The clerk is told so once while the load runs, and again, before anything is taken, by
// the save: Enter keeps the delivery on screen, unstored, and the freight he then types goes out.
TEST_F(Loading, AFreightThatTheContractDidNotPriceIsAskedAboutBeforeTheSave) {
    StorePickup(7);
    Change(WithKey<TOrbBollette>(Year, 7, true), [](TOrbBollette& pickup) {
        pickup.CodiceCliente = "C002";
        pickup.TipoContratto = TipoContratto::ScaledByTaxableWeight;
        pickup.Zona = "MB";
        pickup.Peso = 50;
    });
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro).Pick();
    AnswerNoToEveryQuestion();
    EXPECT_THAT(clerk.Boxes(), Contains("La zona 'MB' non esiste nel contratto specificato!"));
    ASSERT_EQ(clerk.Text(id::Zona), "MB");
    ASSERT_EQ(clerk.Number(id::Nolo), 0);

    clerk.Save();
    EXPECT_EQ(
        clerk.Question(),
        "Il nolo è zero: la zona 'MB' non è nel contratto 'Scalare a peso tassato' del cliente 'C002'.\n"
        "Aggiungere la zona al contratto, o scrivere il nolo negli Importi.\n\n"
        "Registrare la bolletta con nolo zero?");
    EXPECT_TRUE(clerk.EnterSaysNo());
    clerk.No();
    EXPECT_EQ(clerk.Window(), "Bollette di Consegna") << "no save dialog after No";
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, false));
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->IdBollCons, 0);

    // 50 kg to Monza at the price agreed on the telephone.
    clerk.Set(id::Nolo, 42.0).Save();
    EXPECT_EQ(clerk.Question(), "");
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    AnswerStoreOnly(clerk);
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->Nolo, 42);
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->IdBollCons, 1);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The clerk may still send a delivery free, knowing it. A zone that the contract holds at no price asks
// in its own words.
TEST_F(Loading, AFreeDeliveryIsStoredWhenTheClerkSaysSo) {
    Change(WithKey<TOrbContrattiZone>("C001", TipoContratto::BracketByTaxableWeight, "MI", 1),
           [](TOrbContrattiZone& band) { band.Prezzo = 0; });
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    clerk.Set(id::Zona, "MI");
    AnswerNoToEveryQuestion();
    clerk.Set(id::Peso, 30.0);
    ASSERT_EQ(clerk.Number(id::Nolo), 0);
    clerk.Save();
    EXPECT_THAT(clerk.Question(),
                StartsWith("Il nolo è zero: il contratto 'A fasce di peso tassato' del cliente 'C001' non dà "
                           "prezzo a questa spedizione nella zona 'MI'.\n"));
    EXPECT_TRUE(clerk.EnterSaysNo());
    AnswerStoreOnly(clerk.Yes());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->Nolo, 0);
    // Known to go free, it takes a note without the question.
    clerk.Edit().Set(id::Nota, "Campionatura omaggio");
    AnswerStoreOnly(clerk.Save());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->Nota, "Campionatura omaggio");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The clerk left the picker open and went on with the delivery form: the waybill that the form shows now
// is not the one the picker was opened for.
TEST_F(Loading, APickerLeftOpenLoadsNothingOnceTheNewDeliveryIsCancelledOrBrowsedAway) {
    StorePickup(7);
    StoreStoredDelivery(4);
    for (const bool browse : {false, true}) {
        clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro);
        ASSERT_EQ(clerk.Window(), "Carica Bollette di Ritiro");
        clerk.Open("RunFormBolletteConsegna").Cancel();
        if (browse) clerk.Find({{id::IdBolletta, 4}});
        ASSERT_EQ(clerk.FormMode(), Mode::Browse);
        const std::string shown = clerk.Text(id::DestRagSoc);

        CMasterFrame* picker = OpenForm("Carica Bollette di Ritiro");
        ASSERT_NE(picker, nullptr);
        HostApplication::Current().BringToFront(*picker);
        clerk.Pick();
        EXPECT_EQ(clerk.Window(), "Bollette di Consegna");
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
        EXPECT_EQ(clerk.Text(id::DestRagSoc), shown) << (browse ? "browsed" : "cancelled");
        EXPECT_FALSE(HostApplication::Current().FrontForm()->GetDocument().IsModified());
        EXPECT_THAT(clerk.Question(), IsEmpty());
    }
    EXPECT_EQ(Find<TOrbBollette>(Year, 7, true)->IdBollCons, 0);
}

// Two pieces of MERCE are picked up for C001 and go out on a delivery with the tail lift, which finds the
// recipient away twice: each time the goods stay in storage and leave again on a new delivery loaded from
// the last. The pickup brought them in and the first delivery took them out; the deliveries that only take
// them out of storage again move nothing of theirs, and bring the tail lift that was charged without the
// clerk being asked for it again. Only the piece that the clerk adds on the way is moved when it leaves.
TEST_F(Loading, TheGoodsOfAStoredDeliveryLeaveStockOnceHoweverOftenItGoesOutAgain) {
    namespace trip = ids::dispatch;
    namespace box = ids::confirm_operations;
    const auto saveWithItsOperations = [this] {
        clerk.Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        return static_cast<int>(clerk.Number(id::IdBolletta));
    };
    const auto storeOnTheNextTrip = [this](int delivery) {
        clerk.Open("RunFormDistinte").New().Set(trip::TargaAutomezzo, "FA123BC");
        clerk.Set(trip::BarCode, "02005" + std::to_string(delivery)).Press(trip::ReadBarcode);
        AnswerStoreOnly(clerk.Save());
        const int list = static_cast<int>(clerk.Number(trip::IdDistinta));
        clerk.Open("RunFormConsegne").Find({{trip::IdDistinta, list}}).Edit();
        clerk.Set(trip::MotivoGiacenza, 0, "Destinatario assente");
        clerk.Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        ASSERT_TRUE(Find<TOrbBollette>(Year, delivery, false)->Giacente);
    };
    const auto loadFromStorage = [this](int stored) {
        clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaGiacenza);
        clerk.Find({{id::IdBolletta, stored}}).Pick();
        EXPECT_EQ(clerk.Question(), "") << "the tail lift is on the stored delivery already";
        while (!clerk.Question().empty()) clerk.Yes();
        EXPECT_EQ(clerk.RowCount(id::ChargesGrid), 2);
        EXPECT_EQ(clerk.Text(id::CodiceSpesa, 0), "CARB");
        EXPECT_EQ(clerk.Text(id::CodiceSpesa, 1), "SPONDA");
        EXPECT_EQ(clerk.Number(id::SpesaImporto, 1), 10);
    };

    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    clerk.Set(id::Zona, "MI").Set(id::NumeroColli, 2).Set(id::Quantita, 0, 2);
    clerk.Set(id::Segnacollo, 0, "MB-1").Set(id::Articolo, 0, "MERCE").No();
    const int pickup = saveWithItsOperations();

    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro);
    clerk.Find({{id::IdBolletta, pickup}}).Pick();
    ASSERT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?");
    clerk.Yes();
    const int first = saveWithItsOperations();
    storeOnTheNextTrip(first);

    loadFromStorage(first);
    // A third piece joins the two in storage: its row stands for one piece.
    clerk.Set(id::NumeroColli, 3);
    ASSERT_EQ(clerk.RowCount(id::ParcelsGrid), 2);
    clerk.Set(id::Segnacollo, 1, "MB-2").Set(id::Articolo, 1, "MERCE").No();
    const int second = saveWithItsOperations();
    storeOnTheNextTrip(second);

    // The last is stored first and issued and moved only afterwards, once the save has linked it.
    loadFromStorage(second);
    StoreOnly(clerk);
    const int third = static_cast<int>(clerk.Number(id::IdBolletta));
    clerk.Edit();
    saveWithItsOperations();

    const auto movementOf = [](int number, bool isPickup) {
        return Find<TOrbBollette>(Year, number, isPickup)->IdMovMag.Get();
    };
    std::vector<std::tuple<std::string, std::string, std::string, double>> moved;
    for (const StockMovementRecord& movement : All<StockMovementRecord>()) {
        for (const StockMovementLineRecord& line : DetailsOf<StockMovementLineRecord>(movement))
            moved.emplace_back(movement.Reason.Get(), line.Item.Get(), line.ParcelLabel.Get(), line.Quantity);
    }
    EXPECT_THAT(moved,
                ElementsAre(std::tuple("RIT", "MERCE", "MB-1", 2), std::tuple("CON", "MERCE", "MB-1", 2),
                            std::tuple("CON", "MERCE", "MB-2", 1)));
    EXPECT_NE(movementOf(pickup, true), 0);
    EXPECT_NE(movementOf(first, false), 0);
    EXPECT_NE(movementOf(second, false), 0);
    EXPECT_EQ(movementOf(third, false), 0) << "nothing of its own left to move";
    for (const int delivery : {second, third})
        EXPECT_EQ(DetailsOf<TOrbBolletteSpese>(WithKey<TOrbBollette>(Year, delivery, false)).size(), 2U);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Pickups 7 and 8 are C001's, sent FRANCO and ASSEGN; pickup 9 is C002's, FRANCO.
TEST_F(Loading, ThePickerOffersOnlyTheCustomersPickupsUnderTheDeliverysFreightTerm) {
    StorePickup(7);
    StorePickup(8);
    Change(WithKey<TOrbBollette>(Year, 8, true), [](TOrbBollette& pickup) { pickup.Porto = "ASSEGN"; });
    StorePickup(9);
    Change(WithKey<TOrbBollette>(Year, 9, true), [](TOrbBollette& pickup) { pickup.CodiceCliente = "C002"; });
    struct Case {
        std::string porto, customer;
        int first, last;
    };
    const Case cases[] = {
        {"", "", 7, 9},           {"FRANCO", "", 7, 9},     {"FRANCO", "C001", 7, 7},
        {"ASSEGN", "C001", 8, 8}, {"FRANCO", "C002", 9, 9},
    };
    clerk.Open("RunFormBolletteConsegna");
    for (const Case& c : cases) {
        clerk.New();
        if (!c.porto.empty()) clerk.Set(id::Porto, c.porto);
        AnswerNoToEveryQuestion();
        // A new delivery repeats the last customer; a blank one is typed blank.
        clerk.Set(id::CodiceCliente, c.customer);
        AnswerNoToEveryQuestion();
        clerk.Press(id::CaricaRitiro);
        ASSERT_EQ(clerk.Window(), "Carica Bollette di Ritiro");
        clerk.First();
        EXPECT_EQ(clerk.Number(id::IdBolletta), c.first) << c.porto << " " << c.customer;
        clerk.Last();
        EXPECT_EQ(clerk.Number(id::IdBolletta), c.last) << c.porto << " " << c.customer;
        clerk.Close().Open("RunFormBolletteConsegna").Cancel();
    }
}

// What the delivery already chooses is no search field of the picker's; the sender's province never is.
TEST_F(Loading, ThePickerIsSearchedByWhatTheDeliveryLeavesOpen) {
    StorePickup(7);
    StorePickup(8);
    clerk.Open("RunFormBolletteConsegna").New().Set(id::CodiceCliente, "");
    clerk.Press(id::CaricaRitiro).Find({{id::CodiceCliente, "C001"}, {id::IdBolletta, 8}});
    EXPECT_EQ(clerk.Number(id::IdBolletta), 8);
    EXPECT_THROW(clerk.Find({{id::MittProvincia, "MI"}}), Refused);
    clerk.Close().Open("RunFormBolletteConsegna").Cancel();

    clerk.New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    AnswerNoToEveryQuestion();
    clerk.Press(id::CaricaRitiro).Find({{id::IdBolletta, 8}});
    EXPECT_EQ(clerk.Number(id::IdBolletta), 8);
    EXPECT_THROW(clerk.Find({{id::CodiceCliente, "C001"}}), Refused);
    EXPECT_THROW(clerk.Find({{id::Porto, "FRANCO"}}), Refused);
}

TEST_F(Loading, BrowsingThePickerLeavesTheDeliveryAsTyped) {
    StorePickup(7);
    StorePickup(8);
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    AnswerNoToEveryQuestion();
    clerk.Set(id::Zona, "MI");
    AnswerNoToEveryQuestion();
    clerk.Set(id::Merce, "Viti").Set(id::Peso, 60);
    AnswerNoToEveryQuestion();
    ASSERT_EQ(clerk.Number(id::Nolo), 12);
    clerk.Press(id::CaricaRitiro).First().Next().Last().Previous();
    EXPECT_EQ(clerk.Text(id::Merce), "Bulloni") << "the picker shows the pickups";
    clerk.Open("RunFormBolletteConsegna");
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Text(id::Merce), "Viti");
    EXPECT_EQ(clerk.Number(id::Peso), 60);
    EXPECT_EQ(clerk.Number(id::Nolo), 12);
    EXPECT_EQ(clerk.RowCount(id::ParcelsGrid), 0);
}

// The driver measured each of three parcels 1,25 m long at the pickup, 3,75 m in all. Delivered as five,
// the three keep their depth and the two more share what the three leave of the length: nothing, then one
// metre each of 5,75 m, then the one left over the 2 m of it.
TEST_F(Loading, ADepthTypedOnThePickupStaysTheParcelsOwnOnTheDelivery) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    clerk.Set(id::Zona, "MI").Set(id::Peso, 30.0).Set(id::NumeroColli, 3);
    for (const int row : {0, 1, 2}) clerk.Set(id::Profondita, row, 1.25);
    EXPECT_EQ(clerk.Number(id::Metri), 3.75);
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const auto depths = [this] {
        std::vector<double> depths;
        for (int row = 0; row < clerk.RowCount(id::ParcelsGrid); ++row)
            depths.push_back(clerk.Number(id::Profondita, row));
        return depths;
    };
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro).Pick();
    AnswerNoToEveryQuestion();
    EXPECT_EQ(depths(), (std::vector<double>{1.25, 1.25, 1.25}));
    clerk.Set(id::NumeroColli, 5);
    EXPECT_EQ(depths(), (std::vector<double>{1.25, 1.25, 1.25, 0, 0}));
    EXPECT_EQ(clerk.Number(id::Metri), 3.75);
    clerk.Set(id::Metri, 5.75);
    EXPECT_EQ(depths(), (std::vector<double>{1.25, 1.25, 1.25, 1, 1}));

    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    clerk.Edit().Set(id::NumeroColli, 4);
    EXPECT_EQ(depths(), (std::vector<double>{1.25, 1.25, 1.25, 2}));
    EXPECT_EQ(clerk.Number(id::Metri), 5.75);
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The labels stuck on the goods at the pickup travel with them: the pickup's own default labels are not
// renumbered for the delivery.
TEST_F(Loading, APickupsParcelLabelsStayAsTheyWereStuckOnTheGoods) {
    StorePickup(7);
    for (const auto& parcel : DetailsOf<TOrbBolletteColli>(WithKey<TOrbBollette>(Year, 7, true)))
        Change(parcel, [](TOrbBolletteColli& row) {
            row.Segnacollo =
                "200500007" + std::string(row.Collo.Get() < 10 ? "0" : "") + std::to_string(row.Collo.Get());
        });
    clerk.Open("RunFormBolletteConsegna").New().Press(id::CaricaRitiro).Pick();
    AnswerNoToEveryQuestion();
    StoreOnly(clerk);
    const auto parcels = DetailsOf<TOrbBolletteColli>(WithKey<TOrbBollette>(Year, 1, false));
    ASSERT_EQ(parcels.size(), 2U);
    EXPECT_EQ(parcels[0].Segnacollo, "20050000701");
    EXPECT_EQ(parcels[1].Segnacollo, "20050000702");
}

}  // namespace
}  // namespace velonte
