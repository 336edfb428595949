/*
 * Checks what the waybill form fills in by itself when the clerk types a customer, a branch, a
 * town or a province. The freight term says which end the customer is, and the other end gives the
 * zone on which the contract is priced. A zone that the contract lacks is replaced by the wider
 * one it belongs to, and a message says so. The freight term and the customer must therefore be
 * set before the towns.
 */
#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/waybill_document.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

// The sample company: under FRANCO the customer is the sender, under ASSEGN the recipient. C001's
// contract prices Milano, Monza e Brianza and Lombardia, C002's Torino and Piemonte.
class PartyFields : public Office {
protected:
    // Reads the form in front, so one must be open. The cast to a reference throws if that form is
    // not a waybill.
    COrbBolletteDoc& Document() const {
        return dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    }

    // The freight term goes in before the customer because it decides whether the sender or the
    // recipient is filled in from the customer. The clerk is returned so that a test can go on in
    // the same chain.
    Clerk& NewWaybill(std::string_view command, const char* freightTerm, const char* customer) {
        return clerk.Open(command).New().Set(id::Porto, freightTerm).Set(id::CodiceCliente, customer);
    }
};

TEST_F(PartyFields, TheOtherEndsTownGivesTheZoneAndTheCustomersOwnOnlyItsPostalCode) {
    struct Block {
        int town, postalCode, province;
    };
    const Block sender{id::MittCitta, id::MittCAP, id::MittProvincia};
    const Block recipient{id::DestCitta, id::DestCAP, id::DestProvincia};
    struct Case {
        const char* freightTerm;
        const char* customer;
        Block other;
        const char* otherTown;
        const char* otherPostalCode;
        const char* zone;
        bool forwarded;
        // Whether the contract has a charge to ask about once the zone is known.
        bool asks;
        Block own;
        const char* ownTown;
        const char* ownPostalCode;
        const char* ownProvince;
    };
    // The two cases mirror each other: under FRANCO the recipient is the other end, under ASSEGN
    // the sender. Only Bardonecchia sets the forwarding flag, and only Seregno's zone leads to a
    // question.
    const Case cases[] = {
        {"FRANCO", "C001", recipient, "Seregno", "20831", "MB", false, true, sender, "Legnano", "20025",
         "MI"},
        {"ASSEGN", "C002", sender, "Bardonecchia", "10052", "TO", true, false, recipient, "Ivrea", "10015",
         "TO"},
    };
    for (const Case& test : cases) {
        NewWaybill("RunFormBolletteConsegna", test.freightTerm, test.customer);
        clerk.Set(test.other.town, test.otherTown);
        EXPECT_EQ(clerk.Text(test.other.postalCode), test.otherPostalCode) << test.freightTerm;
        EXPECT_EQ(clerk.Text(test.other.province), test.zone) << test.freightTerm;
        EXPECT_EQ(clerk.Text(id::Zona), test.zone) << test.freightTerm;
        EXPECT_EQ(clerk.Flag(id::Inoltro), test.forwarded) << test.freightTerm;
        // An open question must be answered before the next field is typed. No leaves the charge
        // out.
        if (test.asks) clerk.No();

        // The customer's own town fills its postal code and province but must leave the zone
        // alone. The first case shows it, with Legnano in MI and the zone still MB; in the second
        // both towns are in TO.
        clerk.Set(test.own.town, test.ownTown);
        EXPECT_EQ(clerk.Text(test.own.postalCode), test.ownPostalCode) << test.freightTerm;
        EXPECT_EQ(clerk.Text(test.own.province), test.ownProvince) << test.freightTerm;
        EXPECT_EQ(clerk.Text(id::Zona), test.zone) << test.freightTerm;
        EXPECT_EQ(clerk.Flag(id::Inoltro), test.forwarded) << test.freightTerm;
        // The waybill is given up unsaved, so the next case starts from a new form.
        clerk.Cancel().Close();
    }
}

// San Colombano belongs to Milano but lies beyond Lodi, and is priced as Lodi whatever its province.
TEST_F(PartyFields, ATownPricedApartKeepsItsZoneAndAProvinceTypedByHandIsTheZoneOtherwise) {
    NewWaybill("RunFormBolletteConsegna", "FRANCO", "C001").Set(id::DestCitta, "San Colombano al Lambro");
    EXPECT_EQ(clerk.Text(id::DestProvincia), "MI");
    EXPECT_EQ(clerk.Text(id::Zona), "LOM") << "Lodi, which the contract lacks, is priced as Lombardia";
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("sostituita con la zona di appartenenza 'LOM'")));
    clerk.No();
    // The contract does price MB, but the town's own rule goes before the province typed, so the
    // zone is worked out as LOM once more.
    clerk.Set(id::DestProvincia, "MB");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("'LOM'"))) << "Lodi again";

    clerk.Set(id::DestCitta, "Monza");
    EXPECT_EQ(clerk.Text(id::Zona), "MB");
    // Monza has no rule of its own, so here the province typed becomes the zone. The contract
    // prices both MB and MI, and no message about a replacement appears.
    clerk.Set(id::DestProvincia, "MI");
    EXPECT_EQ(clerk.Text(id::Zona), "MI");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(PartyFields, ABranchBringsItsAddressAndClearingItBringsBackTheCustomers) {
    NewWaybill("RunFormBolletteConsegna", "FRANCO", "C001").Set(id::MittSede, "S1");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati Magazzino");
    EXPECT_EQ(clerk.Text(id::MittIndirizzo), "Via dei Tornitori 50");
    EXPECT_EQ(clerk.Text(id::MittCitta), "Monza");
    EXPECT_EQ(clerk.Text(id::MittCAP), "20900");
    EXPECT_EQ(clerk.Text(id::MittProvincia), "MB");
    EXPECT_EQ(clerk.Text(id::Zona), "") << "the sender is the customer under FRANCO";

    // Without the branch the sender is the customer's main address again, the town, postal code
    // and province included.
    clerk.Set(id::MittSede, "");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::MittIndirizzo), "Via delle Fonderie 8");
    EXPECT_EQ(clerk.Text(id::MittCitta), "Milano");
    EXPECT_EQ(clerk.Text(id::MittCAP), "20121");
    EXPECT_EQ(clerk.Text(id::MittProvincia), "MI");

    // The clerk may go on from the address that was there.
    clerk.Set(id::MittCodice, "");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::MittCitta), "Milano");
}

TEST_F(PartyFields, TownsAreNotCompletedBeforeTheCustomerAndTheFreightTerm) {
    // The freight term alone is not enough: with no customer there is no contract to find a zone
    // for, and the town stays as typed.
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::DestCitta, "Lodi");
    EXPECT_EQ(clerk.Text(id::DestCAP), "");
    EXPECT_EQ(clerk.Text(id::Zona), "");
    // A customer who comes later fills in the sender and does not go back to the recipient's town
    // typed before.
    clerk.Set(id::CodiceCliente, "C001");
    EXPECT_EQ(clerk.Text(id::DestCAP), "") << "the recipient is not the customer's to fill";
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(PartyFields, APickupTakesItsZoneButNoForwardingFromTheOtherEnd) {
    NewWaybill("RunFormBolletteRitiro", "FRANCO", "C001").Set(id::DestCitta, "Livigno");
    EXPECT_EQ(clerk.Text(id::DestProvincia), "SO");
    // The contract has no price for SO, so Livigno falls back on Lombardia, as Lodi does.
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("'LOM'")));
    EXPECT_EQ(clerk.Text(id::Zona), "LOM");
    // The flag is read from the document's record and not from a control of the form.
    EXPECT_FALSE(Document().Waybill().Inoltro);
}

}  // namespace
}  // namespace velonte
