#include "addon/resources/waybill_dialog.h"
#include "tests/addon/masters/contracts_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace waybill = ids::waybill;

// A band as the clerk types it. The scale is typed only where it is not 0.
struct TypedBand {
    const char* zone;
    double upTo;
    double price;
    double scaleMinimum = 0;
    double scaleStep = 0;
};

// One thing that the clerk does to the contract.
struct Move {
    enum class Kind { Edit, Save, SaveRefused, Insert, Append, Delete, Bound };
    Kind kind;
    int row = 0;
    TypedBand band{};
    double bound = 0;
    // For a save refused: the cell of that row that takes the keyboard.
    int keyboardOn = 0;
};

Move Edit() { return {Move::Kind::Edit}; }
Move Save() { return {Move::Kind::Save}; }
Move SaveRefused(int row, int cell) {
    return {.kind = Move::Kind::SaveRefused, .row = row, .keyboardOn = cell};
}
// An empty band put in before that row, into which the band is typed.
Move Insert(int row, TypedBand band) { return {.kind = Move::Kind::Insert, .row = row, .band = band}; }
Move Append(TypedBand band) { return {.kind = Move::Kind::Append, .band = band}; }
Move Delete(int row) { return {.kind = Move::Kind::Delete, .row = row}; }
Move Bound(int row, double bound) { return {.kind = Move::Kind::Bound, .row = row, .bound = bound}; }

// A delivery to the zone, of that many parcels, kilograms or cubic metres, whichever the contract prices.
struct Delivery {
    const char* zone;
    double quantity;
    double freight;
};

// A contract of the sample company, or of C005 typed and saved first; what the clerk then does to its
// bands; what he is told; the bands that are stored; and a delivery priced on them.
struct BandStory {
    const char* name;
    const char* customer;
    Type type;
    std::vector<TypedBand> typed;
    std::vector<Move> moves;
    std::vector<std::string> boxes;
    std::vector<std::string> stored;
    Delivery delivery;
};

const std::string ZoneRepeatedText = "La zona indicata è già stata inserita nel contratto.";

// Figures by hand, in the order of the stories:
// - C003's base price of 6 covers 5 parcels, and the other 2 cost 3 each: 12,00. Were RM 10-50 left, as a
//   hole behind the band taken out, it would be 6 + 3 x (7 - 10) = -3,00.
// - 800 kg: 100 at 1, 400 at 0,60, 300 at 0,50: 100 + 240 + 150 = 490,00, where a hole at 100-200 would
//   be charged at the last band's rate, 480,00.
// - 45 m3: 30 at 10 and 15 at 8: 300 + 120 = 420,00, where the band left at 10-30 would price 20 at 10
//   and 25 at 8, 400,00.
// - A flat contract prices MI by its one band: 20,00.
// - 80 kg fall in MI 50-100 at 12,00, not in a band 0-120 at 8.
// - 8 m3 fall in MI 5-10 at 25,00, not beyond a band cleared to 5-0, at 40.
// - 300 kg priced at 8 for each 10 kg: 240,00; a band 0-500 would price them at 10, 300,00.
// - 800 kg to Verona fall in the band 500-1000 at 25,00, above the lowest freight of 15.
// - 250 kg fall in MI 100-300 at 14,00.
const BandStory Stories[] = {
    {"AMiddleBandTakenOutOfAPerParcelZoneLeavesNoHole",
     "C003",
     Type::PerParcel,
     {},
     {Edit(), Insert(1, {"RM", 10, 3.5}), Save(), Edit(), Delete(1), Save()},
     {},
     {"RM 1-5 4", "RM 5-50 3", "LAZ 1-50 5"},
     {"RM", 7, 12}},
    {"AMiddleBandTakenOutOfAProgressiveZoneLeavesNoHole",
     "C005",
     Type::ProgressiveByTaxableWeight,
     {{"MI", 100, 1}, {"MI", 200, 0.8}, {"MI", 500, 0.6}, {"MI", 1000, 0.5}},
     {Edit(), Delete(1), Save()},
     {},
     {"MI 0-100 1", "MI 100-500 0.6", "MI 500-1000 0.5"},
     {"MI", 800, 490}},
    {"TheFirstBandOfAZoneTakenOutLeavesTheNextStartingFromNothing",
     "C005",
     Type::ProgressiveByVolume,
     {{"MI", 10, 12}, {"MI", 30, 10}, {"MI", 60, 8}, {"TO", 50, 9}},
     {Edit(), Delete(0), Save()},
     {},
     {"MI 0-30 10", "MI 30-60 8", "TO 0-50 9"},
     {"MI", 45, 420}},
    {"ASecondBandOfAZoneOnAFlatContractIsRefusedAtSaveUntilTakenOut",
     "C005",
     Type::Flat,
     {{"MI", 0, 20}, {"TO", 0, 25}},
     {Edit(), Append({"MI", 0, 30}), SaveRefused(2, band::CodiceZona), Delete(2), Save()},
     {ZoneRepeatedText, ZoneRepeatedText},
     {"MI 0-0 20", "TO 0-0 25"},
     {"MI", 100, 20}},
    {"ABoundBeyondTheNextBandsIsRefusedAndTheOldOneStays",
     "C001",
     Type::BracketByTaxableWeight,
     {},
     {Edit(), Bound(0, 120), Save()},
     {"Il campo 'A Q.tà' deve essere maggiore di 0,00 e minore di 100,00, dove finisce la fascia seguente "
      "della stessa zona."},
     {"MI 0-50 8", "MI 50-100 12", "MI 100-1000 35", "MB 0-100 15", "MB 100-1000 38", "LOM 0-100 20",
      "LOM 100-1000 45"},
     {"MI", 80, 12}},
    {"ABoundBelowTheBandsStartIsRefusedAndTheOldOneStays",
     "C005",
     Type::BracketByVolume,
     {{"MI", 5, 15}, {"MI", 10, 25}, {"MI", 20, 40}},
     {Edit(), Bound(1, 4), Save()},
     {"Il campo 'A Q.tà' deve essere maggiore di 5,00 e minore di 20,00, dove finisce la fascia seguente "
      "della stessa zona."},
     {"MI 0-5 15", "MI 5-10 25", "MI 10-20 40"},
     {"MI", 8, 25}},
    {"ABoundEqualToTheNextBandsIsRefused",
     "C005",
     Type::ScaledByActualWeight,
     {{"MI", 100, 10, 10, 10}, {"MI", 500, 8, 10, 10}},
     {Edit(), Bound(0, 500), Bound(1, 100), Save()},
     {"Il campo 'A Q.tà' deve essere maggiore di 0,00 e minore di 500,00, dove finisce la fascia seguente "
      "della stessa zona.",
      "Il campo 'A Q.tà' deve essere maggiore di 100,00, dove comincia la fascia."},
     {"MI 0-100 10", "MI 100-500 8"},
     {"MI", 300, 240}},
    {"ABandLeftWithoutItsBoundIsRefusedAtSave",
     "C006",
     Type::Subscription,
     {},
     {Edit(), Append({"VR", 0, 25}), SaveRefused(2, band::AQta), Bound(2, 1000), Save()},
     {"La fascia della riga 3, zona VR, va da 500,00 a 0,00: il campo 'A Q.tà' deve essere maggiore del "
      "campo 'Da Q.tà'."},
     {"VR 0-100 10", "VR 100-500 18", "VR 500-1000 25"},
     {"VR", 800, 25}},
    {"AZoneTypedBeyondAnotherIsRefusedAtSaveUntilItJoinsItsBands",
     "C005",
     Type::BracketByActualWeight,
     {{"MI", 100, 10}, {"TO", 500, 30}},
     {Edit(), Append({"MI", 300, 14}), SaveRefused(2, band::CodiceZona), Delete(2),
      Insert(1, {"MI", 300, 14}), Save()},
     {ZoneRepeatedText,
      "La fascia della riga 3, zona MI, comincia da 0,00, ma la fascia precedente della zona finisce a "
      "100,00."},
     {"MI 0-100 10", "MI 100-300 14", "TO 0-500 30"},
     {"MI", 250, 14}},
};

void PrintTo(const BandStory& story, std::ostream* out) { *out << story.name; }

class BandStories : public ContractsForm, public testing::WithParamInterface<BandStory> {
protected:
    void TypeIn(int row, const TypedBand& typed) {
        TypeBand(row, typed.zone, typed.upTo, typed.price);
        if (typed.scaleMinimum != 0) clerk.Set(band::MinimoScalare, row, typed.scaleMinimum);
        if (typed.scaleStep != 0) clerk.Set(band::PassoScalare, row, typed.scaleStep);
    }

    void Make(const Move& move) {
        switch (move.kind) {
            case Move::Kind::Edit:
                EditContract(GetParam().customer, GetParam().type);
                break;
            case Move::Kind::Save:
                clerk.Save();
                EXPECT_EQ(clerk.FormMode(), Mode::Browse) << "saved";
                break;
            case Move::Kind::SaveRefused: {
                clerk.Save();
                EXPECT_EQ(clerk.FormMode(), Mode::Edit) << "refused";
                const Control* focus = HostApplication::Current().FrontForm()->GetView().TakeFocusRequest();
                EXPECT_EQ(focus ? focus->Id() : 0, move.keyboardOn);
                EXPECT_EQ(Document().BandBinding.CurrentIndex(), move.row);
                break;
            }
            case Move::Kind::Insert:
                clerk.InsertRow(band::Grid, move.row);
                TypeIn(move.row, move.band);
                break;
            case Move::Kind::Append:
                TypeIn(clerk.AddRow(band::Grid).RowCount(band::Grid) - 1, move.band);
                break;
            case Move::Kind::Delete:
                clerk.DeleteRow(band::Grid, move.row);
                break;
            case Move::Kind::Bound:
                clerk.Set(band::AQta, move.row, move.bound);
                break;
        }
    }

    double FreightOf(const Delivery& delivery) {
        const BandStory& story = GetParam();
        clerk.Open("RunFormBolletteConsegna").New().Set(waybill::Porto, "FRANCO");
        clerk.Set(waybill::CodiceCliente, story.customer).Set(waybill::TipoContratto, story.type);
        clerk.Set(waybill::Zona, delivery.zone);
        // The charges that the contract asks about change nothing in the freight.
        while (!clerk.Question().empty()) clerk.No();
        switch (story.type) {
            case Type::PerParcel:
                clerk.Set(waybill::NumeroColli, static_cast<int>(delivery.quantity));
                break;
            case Type::BracketByVolume:
            case Type::ScaledByVolume:
            case Type::ProgressiveByVolume:
                clerk.Set(waybill::Volume, delivery.quantity);
                break;
            default:
                clerk.Set(waybill::Peso, delivery.quantity);
                break;
        }
        return clerk.Number(waybill::Nolo);
    }
};

TEST_P(BandStories, KeepEveryZoneChainedAndPriceTheDeliveryByHand) {
    const BandStory& story = GetParam();
    if (!story.typed.empty()) {
        NewContract(story.customer, story.type);
        for (const TypedBand& typed : story.typed)
            TypeIn(clerk.AddRow(band::Grid).RowCount(band::Grid) - 1, typed);
        clerk.Save();
        ASSERT_THAT(clerk.Boxes(), IsEmpty());
    }
    for (const Move& move : story.moves) Make(move);

    EXPECT_EQ(clerk.Boxes(), story.boxes);
    EXPECT_EQ(StoredBandTexts(story.customer, story.type), story.stored);
    EXPECT_EQ(FreightOf(story.delivery), story.delivery.freight);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BandStories, testing::ValuesIn(Stories),
                         [](const testing::TestParamInfo<BandStory>& info) { return info.param.name; });

}  // namespace
}  // namespace velonte
