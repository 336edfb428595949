#include <cmath>
#include <deque>
#include <random>

#include "addon/waybills/pricing.h"
#include "tests/addon/masters/contracts_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

constexpr std::uint32_t Seed = 20050315;
constexpr int MovesPerContract = 250;
constexpr int SaveEvery = 8;
constexpr int SaveAttempts = 3;
constexpr int MostBands = 10;
constexpr std::size_t MovesShown = 30;
const std::vector<std::string> Zones = {"MI", "TO", "BG"};

// The types under which the quantity chooses among a zone's bands.
constexpr Type BandTypes[] = {Type::BracketByTaxableWeight, Type::PerParcel,
                              Type::ScaledByTaxableWeight,  Type::Subscription,
                              Type::BracketByActualWeight,  Type::BracketByVolume,
                              Type::ScaledByVolume,         Type::ProgressiveByTaxableWeight,
                              Type::ProgressiveByVolume,    Type::ScaledByActualWeight};

// A band as the test reads it, from the grid or from the table.
struct PlainBand {
    std::string zone;
    double from;
    double to;
    double price;
    double least;

    bool operator==(const PlainBand&) const = default;
};

std::vector<PlainBand> PlainBands(std::span<const TOrbContrattiZone> bands) {
    std::vector<PlainBand> plain;
    for (const TOrbContrattiZone& band : bands)
        plain.push_back({band.CodiceZona.Get(), band.DaQta, band.AQta, band.Prezzo, band.PrezzoMinimo});
    return plain;
}

std::vector<PlainBand> OfZone(const std::vector<PlainBand>& bands, const std::string& zone) {
    std::vector<PlainBand> ofZone;
    for (const PlainBand& band : bands)
        if (band.zone == zone) ofZone.push_back(band);
    return ofZone;
}

std::string Figure(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

bool Same(double left, double right) { return std::abs(left - right) < 1e-6; }

// What keeps a zone's bands from covering its quantities once each, from 0 on; empty when nothing does.
std::string ChainFault(const std::vector<PlainBand>& bands) {
    for (const std::string& zone : Zones) {
        double reached = 0;
        for (const PlainBand& band : OfZone(bands, zone)) {
            if (!Same(band.from, reached) || band.to < band.from + 1e-6)
                return HostFormatText("%s %s-%s after %s", zone, Figure(band.from), Figure(band.to),
                                      Figure(reached));
            reached = band.to;
        }
    }
    return "";
}

// The freight of a quantity, worked from the zone's bands as the rules are written in docs/pricing.md,
// for bands with neither step nor minimum quantity, and goods that are not forwarded.
double PlainFreight(Type type, const std::vector<PlainBand>& bands, double quantity) {
    const auto reaching =
        std::ranges::find_if(bands, [&](const PlainBand& band) { return band.to > quantity - 1e-6; });
    const PlainBand& band = reaching == bands.end() ? bands.back() : *reaching;
    switch (type) {
        case Type::PerParcel:
            return band.least > 0 ? band.least + band.price * (quantity - band.from) : band.price * quantity;
        case Type::Subscription:
            return std::max(band.price, band.least);
        case Type::ScaledByTaxableWeight:
        case Type::ScaledByActualWeight:
        case Type::ScaledByVolume: {
            // Counted in whole bands, at the price of as many units as the band starts from.
            const double counted = band.to > 0 ? std::ceil(quantity / band.to - 1e-9) * band.to : quantity;
            return std::max(band.price / (band.from > 0 ? band.from : 1) * counted, band.least);
        }
        case Type::ProgressiveByTaxableWeight:
        case Type::ProgressiveByVolume: {
            double amount = std::max(quantity - bands.back().to, 0.0) * bands.back().price;
            for (const PlainBand& each : bands)
                amount += std::clamp(quantity - each.from, 0.0, each.to - each.from) * each.price;
            return std::max(amount, band.least);
        }
        default:
            return band.price;
    }
}

// One contract of C005 for each type, whose bands the clerk puts in, takes out, bounds and moves from
// zone to zone at random, saving now and then. Every save either stores the bands as the grid shows
// them, each zone covering its quantities once from 0 on, and prices deliveries as worked by hand; or it
// is refused, and then the grid holds a zone that does not.
class BandSequence : public ContractsForm {
protected:
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    const std::string& AnyZone() { return Zones[static_cast<std::size_t>(Below(3))]; }

    std::vector<PlainBand> Grid() { return PlainBands(Document().BandBinding.Rows()); }

    // Whatever he is told must be about the zone typed again elsewhere, or a bound refused.
    void CheckBoxes() {
        for (const std::string& box : clerk.Boxes()) {
            if (box != "La zona indicata è già stata inserita nel contratto.")
                wrongs_ += "the clerk is told: " + box + "\n";
        }
    }

    // Mostly a bound that fits between the band's start and the end of the next band of its zone, and
    // otherwise any at all, often one of those two.
    double BoundFor(const std::vector<PlainBand>& grid, int row) {
        if (OneIn(3)) return 10.0 * Below(101);
        const PlainBand& band = grid[static_cast<std::size_t>(row)];
        double limit = band.from + 300;
        for (std::size_t next = static_cast<std::size_t>(row) + 1; next < grid.size(); ++next) {
            if (grid[next].zone != band.zone) continue;
            if (grid[next].to > 0) limit = grid[next].to;
            break;
        }
        return limit - band.from < 2 ? (band.from + limit) / 2
                                     : band.from + 1 + Below(int(limit - band.from) - 1);
    }

    // True when the bound is taken. One refused leaves every band as it was.
    bool TypeBound(int row, double bound) {
        const std::vector<PlainBand> before = Grid();
        clerk.Set(band::AQta, row, bound);
        const std::vector<std::string> boxes = clerk.Boxes();
        if (boxes.empty()) return true;
        ++boundsRefused_;
        if (boxes.size() != 1 || !boxes[0].starts_with("Il campo 'A Q.tà' deve essere maggiore di"))
            wrongs_ += "the bound is refused with: " + testing::PrintToString(boxes) + "\n";
        if (Grid() != before) wrongs_ += "a bound refused changes the bands\n";
        return false;
    }

    std::string PutBandIn() {
        const int row = Below(clerk.RowCount(band::Grid) + 1);
        const std::string zone =
            row > 0 && !OneIn(3) ? Grid()[static_cast<std::size_t>(row) - 1].zone : AnyZone();
        clerk.InsertRow(band::Grid, row).Set(band::CodiceZona, row, zone);
        CheckBoxes();
        const double bound = BoundFor(Grid(), row);
        const bool taken = TypeBound(row, bound);
        const double price = (1 + Below(200)) / 4.0;
        clerk.Set(band::Prezzo, row, price);
        const double least = OneIn(3) ? 1.0 + Below(20) : 0.0;
        if (least > 0) clerk.Set(band::PrezzoMinimo, row, least);
        return HostFormatText("put in at %s: %s up to %s%s at %s, lowest %s", row, zone, Figure(bound),
                              taken ? "" : " refused", Figure(price), Figure(least));
    }

    std::string TakeBandOut() {
        const int row = Below(clerk.RowCount(band::Grid));
        clerk.DeleteRow(band::Grid, row);
        return HostFormatText("take out %s", row);
    }

    std::string BoundBand(int row) {
        const double bound = BoundFor(Grid(), row);
        return HostFormatText("bound %s at %s%s", row, Figure(bound),
                              TypeBound(row, bound) ? "" : " refused");
    }

    std::string MoveBandToZone() {
        const int row = Below(clerk.RowCount(band::Grid));
        const std::string& zone = AnyZone();
        clerk.Set(band::CodiceZona, row, zone);
        CheckBoxes();
        return HostFormatText("zone %s of %s", zone, row);
    }

    // The clerk sees to the band that the refused save takes him to: he bounds it, or takes it out.
    std::string Mend() {
        const Control* focus = HostApplication::Current().FrontForm()->GetView().TakeFocusRequest();
        const int row = Document().BandBinding.CurrentIndex();
        if (focus && focus->Id() == band::AQta) return BoundBand(row);
        clerk.DeleteRow(band::Grid, row);
        return HostFormatText("takes out %s", row);
    }

    // Tried again after each mending, a few times over.
    std::string Save(Type type) {
        std::string told;
        for (int attempt = 0; attempt < SaveAttempts; ++attempt) {
            const std::vector<PlainBand> grid = Grid();
            const std::string fault = ChainFault(grid);
            clerk.Save();
            const std::vector<std::string> boxes = clerk.Boxes();
            if (clerk.FormMode() == Mode::Browse) {
                if (!boxes.empty()) wrongs_ += "the save tells: " + testing::PrintToString(boxes) + "\n";
                if (!fault.empty()) wrongs_ += "saved with " + fault + "\n";
                return told + Stored(type, grid);
            }
            ++savesRefused_;
            if (fault.empty()) wrongs_ += "sound bands refused: " + testing::PrintToString(boxes) + "\n";
            told += "save refused: " + testing::PrintToString(boxes) + ", " + Mend() + "; ";
        }
        return told;
    }

    std::string Stored(Type type, const std::vector<PlainBand>& grid) {
        ++saves_;
        const std::vector<PlainBand> stored = PlainBands(StoredBands("C005", type));
        if (stored != grid) wrongs_ += "the bands stored are not those shown\n";
        std::string priced;
        for (const std::string& zone : Zones) {
            if (OfZone(stored, zone).empty()) continue;
            const double quantity = Below(1300);
            priced += " " + zone + " " + Figure(quantity);
            Price(type, zone, quantity, OfZone(stored, zone));
        }
        clerk.Edit();
        return "saved, priced" + priced;
    }

    void Price(Type type, const std::string& zone, double quantity, const std::vector<PlainBand>& bands) {
        TOrbBollette waybill;
        waybill.Data = MakeDate(2005, 3, 15);
        waybill.CodiceCliente = "C005";
        waybill.TipoContratto = type;
        waybill.Zona = zone;
        waybill.Divisa = "EUR";
        waybill.CodiceIVA = "22";
        waybill.NumeroColli = static_cast<int>(quantity);
        waybill.Peso = quantity;
        waybill.Volume = quantity;
        waybill.PesoTassatoAuto = true;
        std::vector<TOrbBolletteSpese> charges;
        if (const PricingMessage message = PriceWaybill(waybill, charges, false)) wrongs_ += *message + "\n";
        const double byHand = PlainFreight(type, bands, quantity);
        if (std::abs(waybill.Nolo - byHand) > 0.005 + 1e-6) {
            wrongs_ += HostFormatText("%s to %s cost %s, by hand %s\n", Figure(quantity), zone, waybill.Nolo,
                                      Figure(byHand));
        }
    }

    std::string Move(Type type, int move) {
        if (move % SaveEvery == 0) return Save(type);
        const int bands = clerk.RowCount(band::Grid);
        const int draw = Below(10);
        if (bands == 0 || (draw < 3 && bands < MostBands)) return PutBandIn();
        if (draw < 5) return TakeBandOut();
        if (draw < 8) return BoundBand(Below(bands));
        return MoveBandToZone();
    }

    std::mt19937 random_{Seed};
    std::string wrongs_;
    int saves_ = 0;
    int savesRefused_ = 0;
    int boundsRefused_ = 0;
};

TEST_F(BandSequence, EverySaveLeavesEachZoneChainedAndPricedAsByHand) {
    std::deque<std::string> lastMoves;
    const auto note = [&](std::string move) {
        lastMoves.push_back(std::move(move));
        if (lastMoves.size() > MovesShown) lastMoves.pop_front();
    };
    const auto replay = [&] {
        std::string told = HostFormatText("seed %s, the last moves:", Seed);
        for (const std::string& move : lastMoves) told += "\n" + move;
        return told;
    };
    for (const Type type : BandTypes) {
        NewContract("C005", type);
        note(HostFormatText("a new contract of type %s", static_cast<int>(type)));
        for (int move = 1; move <= MovesPerContract; ++move) {
            try {
                note(HostFormatText("%s: %s", move, Move(type, move)));
            } catch (const Refused& refused) {
                note(HostFormatText("%s: the form does not let him, %s", move, refused.what()));
                FAIL() << replay();
            }
            ASSERT_EQ(wrongs_, "") << replay();
        }
        clerk.Cancel();
        if (!clerk.Question().empty()) clerk.Yes();
    }
    EXPECT_GE(saves_, 100) << "most saves store the bands";
    EXPECT_GE(savesRefused_, 10) << "some find a zone that does not chain";
    EXPECT_GE(boundsRefused_, 50) << "and some bounds are refused";
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
