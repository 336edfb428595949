#include "host/database/record_lock.h"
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
