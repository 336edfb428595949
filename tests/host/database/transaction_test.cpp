#include <set>

#include "host/database/record_lock.h"
#include "host/values/format.h"
#include "tests/host/database/depot.h"
#include "tests/support/failing_connection.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Transactions = Depot;

const std::string BadRead = R"(SELECT "Missing" FROM "Parcels")";
const std::string BadWrite = R"(INSERT INTO "Parcels" ("Id") VALUES (NULL))";

TEST_F(Transactions, AnInnerOneRollsBackAloneAndCommitsOnlyWithTheOuter) {
    {
        Transaction abandoned;
        Transaction inner;
        AddParcel(9);
        inner.Commit();
    }
    Transaction outer;
    EXPECT_FALSE(database.IsWriting());
    AddParcel(1);
    {
        Transaction inner;
        AddParcel(2);
        EXPECT_THROW(database.Write(BadWrite), SqlException);
    }
    AddParcel(3);
    EXPECT_THAT(AsColleague([] { return Ids(); }), IsEmpty());
    outer.Commit();
    EXPECT_THAT(AsColleague([] { return Ids(); }), ElementsAre(1, 3));
}

// A piece and the piece inside it begin at the same place. Whatever the inner one did, and whether it
// rolled back or not, the outer one still goes back to where both began, and the transaction goes on.
TEST_F(Transactions, APieceAbandonedAfterThePieceInsideItStillGoesBackToWhereItBegan) {
    const std::function<void()> insides[] = {
        [] {
            Transaction inner;
            AddParcel(2);
            inner.Commit();
        },
        [&] {
            Transaction inner;
            AddParcel(2);
            EXPECT_THROW(database.Write(BadWrite), SqlException);
        },
        [] {
            Transaction inner;
            inner.Begin();
            EXPECT_EQ(Ids(), std::vector<int>{1});
            inner.Commit();
        },
    };
    for (const auto& inside : insides) {
        Transaction transaction;
        AddParcel(1);
        {
            Transaction piece;
            inside();
            AddParcel(3);
        }
        AddParcel(4);
        transaction.Commit();
        EXPECT_THAT(Ids(), ElementsAre(1, 4));
        Parcel parcel;
        TableCursor(parcel).DeleteAll();
    }
}

TEST_F(Transactions, ASwallowedFailureStillPreventsTheCommit) {
    const std::function<void()> failures[] = {[&] { database.Write(BadWrite); },
                                              [&] { database.Query(BadRead, {}, [](Cells) {}); }};
    for (const auto& fail : failures) {
        Transaction transaction;
        AddParcel(1);
        EXPECT_THROW(fail(), SqlException);
        EXPECT_THROW(AddParcel(2), SqlException);
        EXPECT_THROW(transaction.Commit(), SqlException);
    }
    EXPECT_THAT(Ids(), IsEmpty());
}

// Inside a transaction that goes back whole, a piece that goes back after writing leaves nothing more to
// be done until the whole goes back; one that wrote nothing leaves it standing. Such a transaction inside
// another goes back alone, and the other goes on.
TEST_F(Transactions, APieceThatGoesBackTakesBackTheWholeThatItIsIn) {
    using enum Transaction::Inside;
    const std::function<void()> failedPieces[] = {
        [] {
            Transaction piece;
            AddParcel(3);
        },
        [&] {
            Transaction piece;
            EXPECT_THROW(database.Write(BadWrite), SqlException);
        },
    };
    for (const auto& failedPiece : failedPieces) {
        Transaction whole(GoBackWithIt);
        AddParcel(1);
        { Transaction untouched; }
        {
            Transaction piece;
            AddParcel(2);
            piece.Commit();
        }
        failedPiece();
        EXPECT_THROW(AddParcel(4), SqlException);
        EXPECT_THROW(Ids(), SqlException);
        EXPECT_THROW(whole.Commit(), SqlException);
    }
    EXPECT_THAT(Ids(), IsEmpty());

    Transaction outer;
    AddParcel(1);
    {
        Transaction whole(GoBackWithIt);
        AddParcel(2);
        { Transaction untouched; }
        failedPieces[0]();
    }
    AddParcel(4);
    outer.Commit();
    EXPECT_THAT(Ids(), ElementsAre(1, 4));
}

TEST_F(Transactions, ThePiecesOfOneThatGoesBackWholeNeedNoSavepoints) {
    auto connection = std::make_unique<FailingConnection>(OpenConnection(scratch.Location()));
    FailingConnection& counted = *connection;
    const Database counting(std::move(connection));
    const auto statements = [&](Transaction::Inside inside) {
        counted.FailAt(0);
        {
            Transaction transaction(inside);
            AddParcel(1);
            {
                Transaction piece;
                AddParcel(2);
                piece.Commit();
            }
            transaction.Commit();
        }
        const int made = counted.Statements();
        Parcel parcel;
        TableCursor(parcel).DeleteAll();
        return made;
    };
    EXPECT_EQ(statements(Transaction::Inside::GoBackWithIt) + 2,
              statements(Transaction::Inside::GoBackAlone));
}

TEST_F(Transactions, ALockGivenUpAfterAFailureIsFree) {
    const Parcel parcel = AddParcel(1);
    {
        Transaction transaction;
        const auto lock = RecordLock::TryAcquire(parcel);
        EXPECT_THROW(database.Write(BadWrite), SqlException);
    }
    EXPECT_TRUE(AsColleague([&] { return RecordLock::TryAcquire(parcel).has_value(); }));
}

// Locks given back together leave alone those that the session holds for its other forms, whatever
// bytes of the lock file lie between them.
TEST_F(Transactions, LocksGivenBackTogetherLeaveTheSessionsOtherLocksHeld) {
    constexpr int Parcels = 40;
    const auto freeForAColleague = [&](int id) {
        return AsColleague([&] { return RecordLock::TryAcquire(WithKey<Parcel>(id)).has_value(); });
    };
    std::vector<RecordLock> otherForms;
    {
        RecordLocks together;
        for (int id = 1; id <= Parcels; ++id) {
            if (id % 4 == 0) {
                otherForms.push_back(*RecordLock::TryAcquire(WithKey<Parcel>(id)));
            } else {
                ASSERT_TRUE(together.TryAdd(WithKey<Parcel>(id)));
            }
        }
        EXPECT_FALSE(together.TryAdd(WithKey<Parcel>(4))) << "held by another form";
        EXPECT_FALSE(freeForAColleague(1));
    }
    for (int id = 1; id <= Parcels; ++id) EXPECT_EQ(freeForAColleague(id), id % 4 != 0) << id;
}

// Locks taken together go down their list as they would one after the other: up to the first that a
// colleague or another form of the session holds, or that comes twice, and none after it is held.
TEST_F(Transactions, LocksTakenTogetherStopAtTheFirstRefusedAndHoldNoneAfterIt) {
    Database colleague(OpenConnection(scratch.Location()));
    const auto colleagues = RecordLock::TryAcquire(WithKey<Parcel>(3));
    database.MakeCurrent();
    ASSERT_TRUE(colleagues);
    const auto otherForm = RecordLock::TryAcquire(WithKey<Parcel>(7));
    const auto freeForAColleague = [&](int id) {
        return AsColleague([&] { return RecordLock::TryAcquire(WithKey<Parcel>(id)).has_value(); });
    };
    const struct {
        std::vector<int> asked;
        std::size_t taken;
    } cases[] = {
        {{1, 2, 3, 4}, 2},    // the colleague's third
        {{5, 6, 7, 8}, 2},    // another form's third
        {{9, 10, 9, 11}, 2},  // the first again
        {{12, 13, 14}, 3},   {{3}, 0},
    };
    for (const auto& [asked, taken] : cases) {
        std::vector<std::vector<Cell>> keys;
        for (const int id : asked) keys.push_back(WithKey<Parcel>(id).KeyCells());
        {
            RecordLocks together;
            EXPECT_EQ(together.TryAddEach(Parcel().Schema(), keys), taken) << asked.front();
            const std::set<int> held(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(taken));
            for (const int id : asked)
                EXPECT_EQ(freeForAColleague(id), !held.contains(id) && id != 3 && id != 7) << id;
        }
        for (const int id : asked) EXPECT_EQ(freeForAColleague(id), id != 3 && id != 7) << id;
    }
}

// Reads that belong together see the company as the first of them found it, on the engine where that
// makes them cheaper; a write among them commits alone as ever, and the reads after it see the company as
// it stands.
TEST_F(Transactions, ReadsTogetherSeeOneStateUntilASessionWritesAmongThem) {
    AddParcel(1);
    {
        const ReadTogether record;
        EXPECT_EQ(Ids(), std::vector<int>{1});
        AsColleague([] { AddParcel(2); });
        // Each read on PostgreSQL sees the company as it stands.
        const std::vector<int> asFirstRead =
            ScratchDatabase::IsPostgres() ? std::vector{1, 2} : std::vector{1};
        {
            const ReadTogether itsRows;
            EXPECT_EQ(Ids(), asFirstRead);
        }
        EXPECT_EQ(Ids(), asFirstRead);
        AddParcel(3);
        EXPECT_EQ(AsColleague([] { return Ids(); }), (std::vector<int>{1, 2, 3}));
        AsColleague([] { AddParcel(4); });
        EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
    }
    Transaction transaction;
    AddParcel(5);
    transaction.Commit();
    EXPECT_EQ(AsColleague([] { return Ids(); }), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Inside a transaction a row read again may come from what was read before: it must still show every
// change that the session made to it since, and none that a savepoint undid.
TEST_F(Transactions, ARowReadAgainShowsWhatTheSessionWroteAndNotWhatASavepointUndid) {
    AddParcel(1, "first");
    const auto label = [](int id) {
        auto parcel = WithKey<Parcel>(id);
        return Read(parcel) ? parcel.Label.Get() : "(none)";
    };
    Transaction transaction;
    transaction.Begin();
    EXPECT_EQ(label(1), "first");
    EXPECT_EQ(label(2), "(none)");
    Change(WithKey<Parcel>(1), [](Parcel& parcel) { parcel.Label = "changed"; });
    AddParcel(2, "added");
    EXPECT_EQ(label(1), "changed");
    EXPECT_EQ(label(2), "added");
    {
        Transaction undone;
        Parcel parcel;
        TableCursor(parcel).Where(parcel.Id, 1).UpdateAll({{parcel.Label, "undone"}});
        EXPECT_EQ(label(1), "undone");
        Delete(WithKey<Parcel>(2));
        EXPECT_EQ(label(2), "(none)");
    }
    EXPECT_EQ(label(1), "changed");
    EXPECT_EQ(label(2), "added");
    transaction.Commit();
    EXPECT_EQ(AsColleague([&] { return label(1) + " " + label(2); }), "changed added");
}

// Numbers written to a row, or a row inserted, are given again as written; a row whose key changed is
// found under its new key only.
TEST_F(Transactions, ARowReadAgainShowsTheNumbersWrittenToItAndMovesWithItsKey) {
    AddParcel(1);
    const auto shown = [](int id) {
        auto parcel = WithKey<Parcel>(id);
        if (!Read(parcel)) return std::string("(none)");
        return HostFormatText("%s %s %s", parcel.Weight, parcel.Paid ? "paid" : "due",
                              static_cast<int>(parcel.Speed.Get()));
    };
    Transaction transaction;
    transaction.Begin();
    EXPECT_EQ(shown(1), "0,00 due 0");
    Change(WithKey<Parcel>(1), [](Parcel& parcel) {
        parcel.Weight = 12.5;
        parcel.Paid = true;
        parcel.Speed = Service::Express;
    });
    EXPECT_EQ(shown(1), "12,50 paid 1");
    auto added = WithKey<Parcel>(2);
    added.Weight = 3.0;
    Insert(added);
    EXPECT_EQ(shown(2), "3,00 due 0");
    Change(WithKey<Parcel>(2), [](Parcel& parcel) { parcel.Id = 3; });
    EXPECT_EQ(shown(2), "(none)");
    EXPECT_EQ(shown(3), "3,00 due 0");
    transaction.Commit();
    EXPECT_EQ(AsColleague([&] { return shown(1) + " / " + shown(3); }), "12,50 paid 1 / 3,00 due 0");
}

TEST_F(Transactions, WhicheverStatementFailsNothingIsLeftAndARetrySucceeds) {
    auto connection = std::make_unique<FailingConnection>(OpenConnection(scratch.Location()));
    FailingConnection& faults = *connection;
    Database failing(std::move(connection));
    const auto save = [] {
        Transaction transaction;
        AddParcel(1);
        Change(WithKey<Parcel>(1), [](Parcel& parcel) { parcel.Paid = true; });
        transaction.Commit();
    };
    save();
    const int statements = faults.Statements();
    ASSERT_GT(statements, 4);
    for (int statement = 1; statement <= statements; ++statement) {
        Delete(WithKey<Parcel>(1));
        faults.FailAt(statement);
        EXPECT_THROW(save(), SqlException) << statement;
        EXPECT_THAT(Ids(), IsEmpty()) << statement;
        save();
    }
}

}  // namespace
}  // namespace velonte::depot
