#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>

#include "addon/resources/waybill_dialog.h"
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace bill = ids::waybill;

// VELONTE_CORRECTION_SEED replays or explores another week, and VELONTE_CORRECTION_TRACE writes every
// move to the standard error.
constexpr std::uint32_t Seed = 20050315;
constexpr int Moves = 300;
constexpr int MovesOfTwo = 800;
constexpr int Year = 2005;
constexpr int BooksEvery = 50;
constexpr std::size_t MovesShown = 30;

std::uint32_t SeedToRun() {
    const char* value = std::getenv("VELONTE_CORRECTION_SEED");
    return value && *value ? static_cast<std::uint32_t>(std::stoul(value)) : Seed;
}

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
//
// Each move is a clerk's work at his desk: he reads a list or its outcome and changes it, and saves it.
// One clerk saves at once. Two clerks each read one, and each saves when the draw says, while the other
// may read and save lists of his own meanwhile, load a whole line, or delete a list; an outcome may
// collect the cash of the deliveries and take it back, and may be saved without posting it. Then the
// cash account also holds each waybill's cash once for each time the books hold it collected, and once
// the outcome of its trip is saved and posted, that is once while its row says cashed and never while
// it does not.
class CorrectionSequence : public DispatchOffice {
protected:
    CorrectionSequence() {
        // Cash on delivery on most of them: 5 euro for each unit of their number, 100 for 20, 105 for 21;
        // 26 and 27 collect nothing.
        for (int number = 20; number < 28; ++number) {
            TOrbBollette waybill = Delivery(number, "L01", number % 5 + 1, 1);
            if (number < 26) waybill.Contrassegno = 5 * number;
            Put(waybill);
        }
        Put(Pickup(30, "L01"));
        Put(Pickup(31, "L02"));
        // The deliveries that the clerk enters are numbered after these.
        auto counter = WithKey<TOrbIdentificatori>(Year, TipoId::SeriesDeliveryWaybill);
        counter.UltimoNumero = 100;
        Insert(counter);
        desks_.push_back({.clerk = &clerk, .name = "the clerk"});
    }

    // What a clerk has read at his desk and changed, not saved yet.
    struct Desk {
        Clerk* clerk = nullptr;
        std::string name;
        bool busy = false;
        bool outcome = false;
        // The waybills typed or scanned in, and those whose rows he deleted.
        std::set<Waybill> entered;
        std::set<Waybill> removed;
        std::string work;
    };

    // A colleague at a desk of his own, and the outcomes collect cash: a dozen more deliveries to collect
    // on, 200 to 255 euro, keep it coming in all week.
    void TwoClerksAndTheCash(Clerk& colleague) {
        for (int number = 40; number < 52; ++number) {
            TOrbBollette waybill = Delivery(number, "L01", 2, 1);
            waybill.Contrassegno = 5 * number;
            Put(waybill);
        }
        desks_.push_back({.clerk = &colleague, .name = "the colleague"});
        collects_ = true;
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
    // The lists that no other desk holds in edit.
    std::vector<int> Lists(const Desk& desk) const {
        std::set<int> held;
        for (const Desk& other : desks_) {
            if (&other != &desk && other.busy && other.clerk->FormMode() == Mode::Edit)
                held.insert(static_cast<int>(other.clerk->Number(IdDistinta)));
        }
        std::vector<int> numbers;
        for (const TOrbDistinte& list : All<TOrbDistinte>()) {
            if (!held.contains(list.IdDistinta)) numbers.push_back(list.IdDistinta);
        }
        return numbers;
    }
    static std::vector<Waybill> RowsOf(int list) {
        std::vector<Waybill> rows;
        for (const auto& row : DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(Year, list)))
            rows.push_back(KeyOf(row));
        return rows;
    }
    static Waybill RowOf(Clerk& someone, int row) {
        return {static_cast<int>(someone.Number(IdBolletta, row)), someone.Flag(Ritiro, row)};
    }
    // The waybill that a question is about: "La consegna N.2005/23 è già stata inserita ...".
    static std::optional<Waybill> AskedAbout(const std::string& question) {
        static const std::regex named(R"((La consegna|Il ritiro) N\.\d+/(\d+))");
        std::smatch match;
        if (!std::regex_search(question, match, named)) return std::nullopt;
        return Waybill{std::stoi(match[2]), match[1] == "Il ritiro"};
    }

    static Clerk& SaveUnprinted(Clerk& someone) {
        return someone.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    }
    static void Scan(Clerk& someone, const Waybill& waybill) {
        someone
            .Set(BarCode, (waybill.second ? "1" : "0") + std::to_string(Year) + std::to_string(waybill.first))
            .Press(ReadBarcode);
    }
    // Whatever the clerk was told, but that a waybill he scanned is on another list, that one whose goods
    // have gone out already stays off the list, that an outcome left alone a row of an earlier trip, that
    // a row whose cash is in the books stays on its list, or a list whose cash is, or that the line has
    // nothing left to load.
    void CheckBoxes(Desk& desk) {
        for (const std::string& box : desk.clerk->Boxes()) {
            if (box.find("in un'altra distinta") == std::string::npos &&
                box.find(" è già stata ") == std::string::npos &&
                box.find("esito non registrato") == std::string::npos &&
                box.find("non può essere tolta dalla distinta") == std::string::npos &&
                box.find("non può essere eliminata: il suo incasso") == std::string::npos &&
                !box.starts_with("Nessuna bolletta da caricare"))
                wrongs_ += desk.name + " is told: " + box + "\n";
        }
    }

    // Delivered, or gone on as a delivery loaded from it: no list takes it any more.
    static bool HasGoneOut(const Waybill& waybill) {
        const TOrbBollette stored = *Find<TOrbBollette>(Year, waybill.first, waybill.second);
        return !stored.ConsEffettiva.IsBlank() || stored.Incassata || stored.IdBollCons != 0;
    }

    // The desk's clerk reads a list into the form, or a new one, and changes it; nothing is saved yet.
    std::string NewList(Desk& desk) {
        Clerk& someone = *desk.clerk;
        std::vector<TOrbBollette> all = Waybills();
        std::ranges::shuffle(all, random_);
        if (collects_ && Below(4) > 0)
            std::erase_if(all, [](const auto& waybill) { return HasGoneOut(KeyOf(waybill)); });
        someone.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FA123BC");
        // Where two clerks work, now and then one loads the whole line, as the other may at the same time.
        if (collects_ && Below(8) == 0) {
            someone.Set(CodiceLinea, "L01").Press(dispatch_commands::CaricaLinea.id);
            std::string work = "a new list loading the line:";
            for (int row = 0; row < someone.RowCount(Rows); ++row) {
                desk.entered.insert(RowOf(someone, row));
                work += " " + Name(RowOf(someone, row));
            }
            return work;
        }
        std::string work = "a new list with";
        for (int count = Below(3) + 1; count > 0 && !all.empty(); --count) {
            const Waybill waybill = KeyOf(all.back());
            all.pop_back();
            const bool goneOut = HasGoneOut(waybill);
            Scan(someone, waybill);
            if (!goneOut) desk.entered.insert(waybill);
            work += " " + Name(waybill) + (goneOut ? " (refused)" : "");
        }
        return work;
    }

    std::string TakeIntoList(Desk& desk) {
        const std::vector<int> lists = Lists(desk);
        if (lists.empty()) return NewList(desk);
        const int list = AnyOf(lists);
        const std::vector<Waybill> rows = RowsOf(list);
        std::vector<Waybill> others;
        for (const TOrbBollette& waybill : Waybills()) {
            if (!waybill.Ritiro && !Holds(rows, KeyOf(waybill))) others.push_back(KeyOf(waybill));
        }
        // Where two clerks work, mostly one that is still to go out, which the other may take meanwhile.
        if (collects_ && Below(4) > 0) std::erase_if(others, HasGoneOut);
        if (others.empty()) return NewList(desk);
        const Waybill waybill = AnyOf(others);
        Clerk& someone = *desk.clerk;
        someone.Open("RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        const int row = someone.RowCount(Rows);
        const bool goneOut = HasGoneOut(waybill);
        someone.AddRow(Rows).Set(IdBolletta, row, waybill.first);
        if (!someone.Question().empty()) someone.Yes();
        if (goneOut) someone.DeleteRow(Rows, row);
        if (!goneOut) desk.entered.insert(waybill);
        return "list " + std::to_string(list) + (goneOut ? " refusing " : " taking ") + Name(waybill);
    }

    std::string RemoveRow(Desk& desk) {
        const std::vector<int> lists = Lists(desk);
        if (lists.empty()) return NewList(desk);
        const int list = AnyOf(lists);
        if (RowsOf(list).empty()) return SaveListAgain(desk, list);
        desk.outcome = Toss();
        Clerk& someone = *desk.clerk;
        someone.Open(desk.outcome ? "RunFormConsegne" : "RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        const int rows = someone.RowCount(Rows);
        const int row = Below(rows);
        const Waybill waybill = RowOf(someone, row);
        someone.DeleteRow(Rows, row);
        // A row whose cash is in the books stays, and the clerk is told so.
        const bool kept = someone.RowCount(Rows) == rows;
        if (!kept) desk.removed.insert(waybill);
        return (desk.outcome ? "outcome " : "list ") + std::to_string(list) +
               (kept ? " keeping " : " giving up ") + Name(waybill);
    }

    std::string SaveListAgain(Desk& desk, std::optional<int> chosen = {}) {
        const std::vector<int> lists = Lists(desk);
        if (lists.empty()) return NewList(desk);
        const int list = chosen.value_or(AnyOf(lists));
        Clerk& someone = *desk.clerk;
        someone.Open("RunFormDistinte").Find({{IdDistinta, list}}).Edit();
        someone.Set(Descrizione, "Corretta " + std::to_string(Below(1000)));
        return "list " + std::to_string(list) + " corrected";
    }

    // Each row delivered or stored; where the outcomes collect, a delivered row cashed, twice in three
    // times, whatever it said before, so that cash collected is taken back and collected again.
    std::string RecordOutcome(Desk& desk) {
        std::vector<int> lists = Lists(desk);
        // Where the outcomes collect, a trip with nothing on it has nothing to correct, and mostly one that
        // some waybill still goes out with.
        const bool trips = Below(4) > 0;
        if (collects_) {
            std::erase_if(lists, [&](int list) {
                return !std::ranges::any_of(
                    RowsOf(list), [&](const Waybill& waybill) { return !trips || owner_[waybill] == list; });
            });
        }
        if (lists.empty()) return NewList(desk);
        const int list = AnyOf(lists);
        Clerk& someone = *desk.clerk;
        desk.outcome = true;
        someone.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit();
        std::string delivered;
        for (int row = 0; row < someone.RowCount(Rows); ++row) {
            const bool done = Toss();
            someone.Set(Consegnata, row, done);
            if (!done) someone.Set(MotivoGiacenza, row, "Assente");
            if (done && collects_) someone.Set(Incassata, row, Below(3) > 0);
            delivered += !done ? "-" : someone.Flag(Incassata, row) ? "$" : "+";
        }
        return "outcome " + std::to_string(list) + " " + delivered;
    }

    // What the desk's clerk read and changed goes into the books, with his answers to what the save asks.
    std::string Save(Desk& desk) {
        Clerk& someone = *desk.clerk;
        std::string move = desk.name + " saves " + desk.work;
        desk.busy = false;
        std::set<Waybill> goneOut;
        for (const TOrbBollette& waybill : Waybills()) {
            if (HasGoneOut(KeyOf(waybill))) goneOut.insert(KeyOf(waybill));
        }
        // Now and then an outcome is saved without posting its cash, for a later save to post.
        const bool posts = !desk.outcome || !collects_ || Below(6) > 0;
        someone.Save().Set(ids::confirm_operations::Stampa, false);
        if (!posts) {
            someone.Set(ids::confirm_operations::Contabilizza, false);
            move += " without posting";
        }
        someone.Ok();
        std::set<Waybill> takenOver;
        while (!someone.Question().empty()) {
            const auto waybill = AskedAbout(someone.Question());
            const bool takes = Toss();
            if (waybill && takes) takenOver.insert(*waybill);
            move += ", asked about " + (waybill ? Name(*waybill) : someone.Question()) +
                    (takes ? ": takes it" : ": drops it");
            takes ? someone.Yes() : someone.No();
        }
        const std::set<Waybill> entered = std::exchange(desk.entered, {});
        const std::set<Waybill> removed = std::exchange(desk.removed, {});
        const bool outcome = std::exchange(desk.outcome, false);
        if (someone.FormMode() != Mode::Browse) {
            wrongs_ += desk.name + "'s save is refused\n";
            someone.Cancel();
            return move;
        }
        const int list = static_cast<int>(someone.Number(IdDistinta));
        const std::vector<Waybill> rows = RowsOf(list);
        for (const Waybill& waybill : removed) {
            if (!Holds(rows, waybill) && owner_[waybill] == list) owner_[waybill] = 0;
        }
        // A list saved in its form takes the waybills entered, those the clerk agreed to take over, and
        // those among its rows that no list has, and whose goods have not gone out since.
        if (!outcome) {
            for (const Waybill& waybill : rows) {
                if (entered.contains(waybill) || takenOver.contains(waybill) ||
                    (owner_[waybill] == 0 && !goneOut.contains(waybill)))
                    owner_[waybill] = list;
            }
        } else if (collects_ && posts) {
            CheckCollected(someone, list);
        }
        return move + ": list " + std::to_string(list);
    }

    // The cash of each row of the outcome that is the trip of its waybill stands in the books exactly
    // while the row says cashed.
    void CheckCollected(Clerk& someone, int list) {
        for (int row = 0; row < someone.RowCount(Rows); ++row) {
            const Waybill waybill = RowOf(someone, row);
            if (owner_[waybill] != list || loaded_.contains(waybill)) continue;
            const bool cashed = someone.Flag(Incassata, row);
            if (Find<TOrbBollette>(Year, waybill.first, waybill.second)->Incassata != cashed)
                wrongs_ += Name(waybill) + (cashed ? " is not cashed" : " is still cashed") +
                           " after the outcome of list " + std::to_string(list) + "\n";
        }
    }

    std::string LoadFromStorage(Desk& desk) {
        Clerk& someone = *desk.clerk;
        someone.Open("RunFormBolletteConsegna").New();
        while (!someone.Question().empty()) someone.No();
        someone.Press(bill::CaricaGiacenza);
        if (someone.Number(bill::IdBolletta) == 0) {
            someone.Close().Open("RunFormBolletteConsegna").Cancel();
            return desk.name + " finds nothing in storage";
        }
        for (int steps = Below(4); steps > 0; --steps) someone.Next();
        const Waybill source{static_cast<int>(someone.Number(bill::IdBolletta)), false};
        const int storageNumber = Find<TOrbBollette>(Year, source.first, false)->IdGiacenza;
        someone.Pick();
        while (!someone.Question().empty()) someone.No();
        StoreOnly(someone);
        const int delivery = static_cast<int>(someone.Number(bill::IdBolletta));
        std::string move = desk.name + "'s delivery " + std::to_string(delivery) + " loads " + Name(source);
        if (someone.FormMode() != Mode::Browse) {
            wrongs_ += desk.name + "'s delivery is not saved\n";
            return move;
        }
        if (loaded_.contains(source)) {
            wrongs_ += Name(source) + " loaded again, by delivery " + std::to_string(loaded_[source].first) +
                       " before\n";
        }
        loaded_[source] = {delivery, storageNumber};
        return move;
    }

    // A list tidied away after its trip, its waybills freed: those whose trip it was are on no list.
    std::string DeleteList(Desk& desk) {
        const std::vector<int> lists = Lists(desk);
        if (lists.empty()) return LoadFromStorage(desk);
        const int list = AnyOf(lists);
        Clerk& someone = *desk.clerk;
        someone.Open("RunFormDistinte").Find({{IdDistinta, list}}).Delete();
        while (!someone.Question().empty()) someone.Yes();
        std::string move = desk.name + " deletes list " + std::to_string(list);
        if (Find<TOrbDistinte>(Year, list)) return move + ", which stays";
        for (auto& [waybill, owner] : owner_) {
            if (owner == list) owner = 0;
        }
        return move;
    }

    // The desk's clerk starts a piece of work, loads a delivery from storage, or deletes a list.
    std::string Begin(Desk& desk) {
        const int kind = Below(100);
        if (kind >= 85) return LoadFromStorage(desk);
        if (collects_ && kind >= 80) return DeleteList(desk);
        desk.busy = true;
        desk.work = kind < 15   ? NewList(desk)
                    : kind < 35 ? TakeIntoList(desk)
                    : kind < 55 ? RemoveRow(desk)
                    : kind < 65 ? SaveListAgain(desk)
                                : RecordOutcome(desk);
        return desk.name + " reads " + desk.work;
    }

    // One clerk's work, begun and saved. Of two, one at random: he saves what he has read, or begins.
    std::string Move() {
        Desk& desk = AnyOf(desks_);
        if (desk.busy) return Save(desk);
        std::string move = Begin(desk);
        if (desks_.size() == 1 && desk.busy) return Save(desk);
        return move;
    }

    void Check() {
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
        CheckCashAccount();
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

    // The cash account holds each waybill's cash, what its driver collects on delivery, once for each
    // time the books hold it collected.
    void CheckCashAccount() {
        const std::map<std::string, CashCollections> collections = CashCollectionsByWaybill();
        for (const TOrbBollette& waybill : Waybills()) {
            const auto found = collections.find(CashText(waybill));
            const CashCollections none;
            const CashCollections& books = found == collections.end() ? none : found->second;
            const long standing = books.Standing();
            const double cash = books.onAccount.contains("CASSA") ? books.onAccount.at("CASSA") : 0;
            const double collected = waybill.Contrassegno + waybill.ImportoCTerzi;
            if (std::abs(cash - collected * static_cast<double>(standing)) >= 0.005 || standing < 0 ||
                standing > 1 || (standing == 1) != waybill.Incassata.Get())
                wrongs_ += Name(KeyOf(waybill)) + ", cashed " + waybill.Incassata.FormatText() + ", is " +
                           std::to_string(cash) + " on the cash account, collected " +
                           std::to_string(standing) + " times for " + std::to_string(collected) + "\n";
        }
    }

    void RunTheWeek(int moves) {
        std::vector<std::string> history;
        const auto story = [&] {
            std::string told = "seed " + std::to_string(seed_) + ", the last moves:\n";
            const std::size_t from = history.size() > MovesShown ? history.size() - MovesShown : 0;
            for (std::size_t move = from; move < history.size(); ++move) told += history[move] + "\n";
            return told;
        };
        for (int move = 1; move <= moves; ++move) {
            try {
                history.push_back(std::to_string(move) + ": " + Move());
                if (std::getenv("VELONTE_CORRECTION_TRACE")) std::cerr << history.back() << "\n";
            } catch (const Refused& refused) {
                history.push_back(std::to_string(move) + ": refused, " + refused.what());
                FAIL() << story();
            }
            for (Desk& desk : desks_) CheckBoxes(desk);
            Check();
            ASSERT_EQ(wrongs_, "") << story();
            if (move % BooksEvery == 0) {
                ASSERT_THAT(BooksAreWhole(), IsEmpty()) << story();
            }
        }
    }

    const std::uint32_t seed_ = SeedToRun();
    std::mt19937 random_{seed_};
    std::vector<Desk> desks_;
    bool collects_ = false;
    std::map<Waybill, int> owner_;
    // The delivery that loaded each stored waybill, and the storage number it had then.
    std::map<Waybill, std::pair<int, int>> loaded_;
    std::map<std::pair<TipoId, int>, Waybill> storageHolders_;
    std::string wrongs_;
};

TEST_F(CorrectionSequence, AWeekOfCorrectionsLosesNoWaybillAndSendsNoneOutTwice) {
    RunTheWeek(Moves);
    // The week of the fixed seed goes through every path; another seed's may miss one.
    if (HasFatalFailure() || seed_ != Seed) return;
    EXPECT_GE(loaded_.size(), 3u) << "the sequence loads stored deliveries";
}

// Two clerks at once, each reading a list or an outcome while the other saves his: a waybill that one
// took from the other's list, or cashed, is there when the other saves over it.
TEST_F(CorrectionSequence, TwoClerksCorrectingListsAndCashAtOnceLoseNoWaybillAndPostNoCashTwice) {
    Clerk colleague(options);
    TwoClerksAndTheCash(colleague);
    RunTheWeek(MovesOfTwo);
    // The week of the fixed seed goes through every path; another seed's may miss one.
    if (HasFatalFailure() || seed_ != Seed) return;
    EXPECT_GE(loaded_.size(), 3u) << "the sequence loads stored deliveries";
    const auto cash = CashCollectionsByWaybill();
    EXPECT_GE(cash.size(), 4u) << "the outcomes collect cash";
    EXPECT_GE(
        std::ranges::count_if(cash, [](const auto& waybill) { return !waybill.second.reversals.empty(); }), 3)
        << "the outcomes take cash back";
}

}  // namespace
}  // namespace velonte
