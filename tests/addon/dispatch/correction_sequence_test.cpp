#include <map>
#include <random>

#include "addon/resources/waybill_dialog.h"
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace bill = ids::waybill;

constexpr std::uint32_t Seed = 20050315;
constexpr int Moves = 300;
constexpr int Year = 2005;
constexpr int BooksEvery = 50;
constexpr std::size_t MovesShown = 30;

// A waybill of the year: its number, and whether it is a pickup.
using Waybill = std::pair<int, bool>;

Waybill KeyOf(const TOrbBollette& waybill) { return {waybill.IdBolletta.Get(), waybill.Ritiro.Get()}; }
Waybill KeyOf(const TOrbDistinteRighe& row) { return {row.IdBolletta.Get(), row.Ritiro.Get()}; }

bool Holds(const std::vector<Waybill>& rows, const Waybill& waybill) {
    return std::ranges::find(rows, waybill) != rows.end();
}

std::string Name(const Waybill& waybill) {
    return (waybill.second ? "pickup " : "delivery ") + std::to_string(waybill.first);
}

// A week of corrections, made at random from a fixed seed: lists made, saved again and cut short, waybills
// taken from one list into another, outcomes recorded and recorded again, stored deliveries loaded into
// new ones. After each move, every waybill is on the list that last took it, or on none once that list
// gave it up; every stored delivery has gone out again on one delivery at most, and kept what it had when
// it went; no storage number is held by two waybills.
class CorrectionSequence : public DispatchOffice {
protected:
    CorrectionSequence() {
        for (int number = 20; number < 28; ++number) Put(Delivery(number, "L01", number % 5 + 1, 1));
        Put(Pickup(30, "L01"));
        Put(Pickup(31, "L02"));
        // The deliveries that the clerk enters are numbered after these.
        auto counter = WithKey<TOrbIdentificatori>(Year, TipoId::SeriesDeliveryWaybill);
        counter.UltimoNumero = 100;
        Insert(counter);
    }

    template <class Items>
    auto& AnyOf(Items& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }
    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool Toss() { return Below(2) == 1; }

    static std::vector<TOrbBollette> Waybills() {
        std::vector<TOrbBollette> ofTheYear;
        for (const TOrbBollette& waybill : All<TOrbBollette>())
            if (waybill.Anno == Year) ofTheYear.push_back(waybill);
        return ofTheYear;
    }
    static std::vector<int> Lists() {
        std::vector<int> numbers;
        for (const TOrbDistinte& list : All<TOrbDistinte>()) numbers.push_back(list.IdDistinta);
        return numbers;
    }
    static std::vector<Waybill> RowsOf(int list) {
        std::vector<Waybill> rows;
        for (const auto& row : DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(Year, list)))
            rows.push_back(KeyOf(row));
        return rows;
    }

    Clerk& SaveUnprinted() { return clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok(); }
    // Whatever the clerk was told, but that a waybill he scanned is on another list, that one whose goods
    // have gone out already stays off the list, or that an outcome left alone a row of an earlier trip.
    void CheckBoxes() {
        for (const std::string& box : clerk.Boxes()) {
            if (box.find("in un'altra distinta") == std::string::npos &&
                box.find(" è già stata ") == std::string::npos &&
                box.find("esito non registrato") == std::string::npos)
                wrongs_ += "the clerk is told: " + box + "\n";
        }
    }

    // Delivered, or gone on as a delivery loaded from it: no list takes it any more.
    static bool HasGoneOut(const Waybill& waybill) {
        const TOrbBollette stored = *Find<TOrbBollette>(Year, waybill.first, waybill.second);
        return !stored.ConsEffettiva.IsBlank() || stored.Incassata || stored.IdBollCons != 0;
    }

    // A list saved again in its form takes back the waybills among its rows that no list has.
    void TakeBackFree(int list) {
        for (const Waybill& row : RowsOf(list)) {
            if (owner_[row] == 0) owner_[row] = list;
        }
    }

    std::string NewList() {
        std::vector<TOrbBollette> all = Waybills();
        std::ranges::shuffle(all, random_);
        clerk.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FA123BC");
        std::string move = "new list with";
        std::vector<Waybill> scanned;
        for (int count = Below(3) + 1; count > 0 && !all.empty(); --count) {
            const Waybill waybill = KeyOf(all.back());
            all.pop_back();
            const bool goneOut = HasGoneOut(waybill);
            Scan((waybill.second ? "1" : "0") + std::to_string(Year) + std::to_string(waybill.first));
            if (!goneOut) scanned.push_back(waybill);
            move += " " + Name(waybill) + (goneOut ? " (refused)" : "");
        }
        SaveUnprinted();
        const int list = static_cast<int>(clerk.Number(IdDistinta));
        for (const Waybill& waybill : scanned) owner_[waybill] = list;
        return move + ": list " + std::to_string(list);
    }

    std::string TakeIntoList() {
        const std::vector<int> lists = Lists();
        if (lists.empty()) return NewList();
        const int list = AnyOf(lists);
        const std::vector<Waybill> rows = RowsOf(list);
        std::vector<Waybill> others;
        for (const TOrbBollette& waybill : Waybills()) {
            if (!waybill.Ritiro && !Holds(rows, KeyOf(waybill))) others.push_back(KeyOf(waybill));
        }
        if (others.empty()) return "nothing to take into list " + std::to_string(list);
        const Waybill waybill = AnyOf(others);
        clerk.Open("RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        const int row = clerk.RowCount(Rows);
        const bool goneOut = HasGoneOut(waybill);
        clerk.AddRow(Rows).Set(IdBolletta, row, waybill.first);
        if (!clerk.Question().empty()) clerk.Yes();
        if (goneOut) clerk.DeleteRow(Rows, row);
        SaveUnprinted();
        if (!goneOut) owner_[waybill] = list;
        TakeBackFree(list);
        return "list " + std::to_string(list) + (goneOut ? " refuses " : " takes ") + Name(waybill);
    }

    std::string RemoveRow() {
        const std::vector<int> lists = Lists();
        if (lists.empty()) return NewList();
        const int list = AnyOf(lists);
        if (RowsOf(list).empty()) return "list " + std::to_string(list) + " is empty";
        const bool outcome = Toss();
        clerk.Open(outcome ? "RunFormConsegne" : "RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        const int row = Below(clerk.RowCount(Rows));
        const Waybill waybill{static_cast<int>(clerk.Number(IdBolletta, row)), clerk.Flag(Ritiro, row)};
        clerk.DeleteRow(Rows, row);
        SaveUnprinted();
        if (owner_[waybill] == list) owner_[waybill] = 0;
        if (!outcome) TakeBackFree(list);
        return (outcome ? "outcome " : "list ") + std::to_string(list) + " gives up " + Name(waybill);
    }

    std::string SaveListAgain() {
        const std::vector<int> lists = Lists();
        if (lists.empty()) return NewList();
        const int list = AnyOf(lists);
        clerk.Open("RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        clerk.Set(Descrizione, "Corretta " + std::to_string(Below(1000)));
        SaveUnprinted();
        TakeBackFree(list);
        return "list " + std::to_string(list) + " saved again";
    }

    std::string RecordOutcome() {
        const std::vector<int> lists = Lists();
        if (lists.empty()) return NewList();
        const int list = AnyOf(lists);
        clerk.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit();
        std::string delivered;
        for (int row = 0; row < clerk.RowCount(Rows); ++row) {
            const bool done = Toss();
            clerk.Set(Consegnata, row, done);
            if (!done) clerk.Set(MotivoGiacenza, row, "Assente");
            delivered += done ? "+" : "-";
        }
        SaveUnprinted();
        return "outcome " + std::to_string(list) + " " + delivered;
    }

    std::string LoadFromStorage() {
        clerk.Open("RunFormBolletteConsegna").New();
        AnswerNoToEveryQuestion();
        clerk.Press(bill::CaricaGiacenza);
        if (clerk.Number(bill::IdBolletta) == 0) {
            clerk.Close().Open("RunFormBolletteConsegna").Cancel();
            return "nothing in storage";
        }
        for (int steps = Below(4); steps > 0; --steps) clerk.Next();
        const Waybill source{static_cast<int>(clerk.Number(bill::IdBolletta)), false};
        const int storageNumber = Find<TOrbBollette>(Year, source.first, false)->IdGiacenza;
        clerk.Pick();
        AnswerNoToEveryQuestion();
        StoreOnly(clerk);
        const int delivery = static_cast<int>(clerk.Number(bill::IdBolletta));
        std::string move = "delivery " + std::to_string(delivery) + " loads " + Name(source);
        if (clerk.FormMode() != Mode::Browse) {
            wrongs_ += "the delivery is not saved\n";
            return move;
        }
        if (loaded_.contains(source)) {
            wrongs_ += Name(source) + " loaded again, by delivery " + std::to_string(loaded_[source].first) +
                       " before\n";
        }
        loaded_[source] = {delivery, storageNumber};
        return move;
    }

    std::string Move() {
        const int kind = Below(100);
        if (kind < 15) return NewList();
        if (kind < 35) return TakeIntoList();
        if (kind < 55) return RemoveRow();
        if (kind < 65) return SaveListAgain();
        if (kind < 85) return RecordOutcome();
        return LoadFromStorage();
    }

    void Check() {
        const std::vector<int> lists = Lists();
        std::map<TipoId, int> highest;
        for (const TOrbBollette& waybill : Waybills()) {
            const Waybill key = KeyOf(waybill);
            const std::string name = Name(key);
            const int list = waybill.IdDistinta;
            if (list != owner_[key])
                wrongs_ += name + " is on list " + std::to_string(list) + ", not " +
                           std::to_string(owner_[key]) + "\n";
            if (list != 0 && !Holds(RowsOf(list), key))
                wrongs_ += name + " is on list " + std::to_string(list) + ", which has no row of it\n";
            if (waybill.IdGiacenza == 0) continue;
            const TipoId series = waybill.Ritiro ? TipoId::SeriesStoredPickup : TipoId::SeriesStoredDelivery;
            const auto [holder, first] =
                storageHolders_.try_emplace(std::pair(series, waybill.IdGiacenza.Get()), key);
            if (!first && holder->second != key)
                wrongs_ += name + " holds storage number " + waybill.IdGiacenza.FormatText() + " of " +
                           Name(holder->second) + "\n";
            highest[series] = std::max(highest[series], waybill.IdGiacenza.Get());
        }
        for (const auto& [series, number] : highest) {
            const auto counter = Find<TOrbIdentificatori>(Year, series);
            if (!counter || counter->UltimoNumero < number)
                wrongs_ += "storage number " + std::to_string(number) + " is past its counter\n";
        }
        for (const auto& [source, went] : loaded_) {
            const auto [delivery, storageNumber] = went;
            const TOrbBollette stored = *Find<TOrbBollette>(Year, source.first, false);
            if (stored.Giacente || stored.IdBollCons != delivery || stored.AnnoBollCons != Year ||
                stored.IdGiacenza != storageNumber)
                wrongs_ += Name(source) + ", gone out on delivery " + std::to_string(delivery) +
                           " with storage number " + std::to_string(storageNumber) + ", is now stored " +
                           stored.Giacente.FormatText() + " with number " + stored.IdGiacenza.FormatText() +
                           " and delivery " + stored.IdBollCons.FormatText() + "\n";
        }
    }

    std::mt19937 random_{Seed};
    std::map<Waybill, int> owner_;
    // The delivery that loaded each stored waybill, and the storage number it had then.
    std::map<Waybill, std::pair<int, int>> loaded_;
    std::map<std::pair<TipoId, int>, Waybill> storageHolders_;
    std::string wrongs_;
};

TEST_F(CorrectionSequence, AWeekOfCorrectionsLosesNoWaybillAndSendsNoneOutTwice) {
    std::vector<std::string> history;
    const auto story = [&] {
        std::string told = "seed " + std::to_string(Seed) + ", the last moves:\n";
        const std::size_t from = history.size() > MovesShown ? history.size() - MovesShown : 0;
        for (std::size_t move = from; move < history.size(); ++move) told += history[move] + "\n";
        return told;
    };
    for (int move = 1; move <= Moves; ++move) {
        try {
            history.push_back(std::to_string(move) + ": " + Move());
        } catch (const Refused& refused) {
            history.push_back(std::to_string(move) + ": refused, " + refused.what());
            FAIL() << story();
        }
        CheckBoxes();
        Check();
        ASSERT_EQ(wrongs_, "") << story();
        if (move % BooksEvery == 0) {
            ASSERT_THAT(BooksAreWhole(), IsEmpty()) << story();
        }
    }
    EXPECT_GE(loaded_.size(), 3u) << "the sequence loads stored deliveries";
}

}  // namespace
}  // namespace velonte
