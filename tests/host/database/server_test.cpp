/*
 * Stops and restarts the PostgreSQL server under an open Database, to check what survives. Idle
 * sessions reconnect and regain their locks unless somebody else took them, while a transaction
 * that was under way has to fail rather than carry on half done.
 */
#include "host/database/record_lock.h"
#include "tests/host/database/depot.h"

namespace velonte::depot {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Server : public Depot {
protected:
    void SetUp() override {
        if (!ScratchDatabase::IsPostgres()) GTEST_SKIP() << "A file has no server.";
    }

    void Restart() {
        scratch.StopServer();
        scratch.StartServer();
    }

    // Asks over a second connection, since the fixture's own session would be refused a lock that
    // it holds itself. A lock gained here is a temporary and is given back at once.
    bool IsFree(const Parcel& parcel) {
        return AsColleague([&] { return RecordLock::TryAcquire(parcel).has_value(); });
    }
};

TEST_F(Server, ARestartWhileIdleCostsNothing) {
    AddParcel(1);
    Restart();
    AddParcel(2);
    Restart();
    EXPECT_THAT(Ids(), ElementsAre(1, 2));
}

TEST_F(Server, WhileItIsAwayTheClerkIsToldAndCanTryAgain) {
    scratch.StopServer();
    EXPECT_THAT([] { AddParcel(1); }, FailsWith("server del database"));
    EXPECT_THAT([] { Ids(); }, FailsWith("server del database"));
    scratch.StartServer();
    AddParcel(1);
}

TEST_F(Server, ATransactionNeverGoesOnAfterARestart) {
    Connection& connection = database.GetConnection();
    const std::string insert = R"(INSERT INTO "Parcels" ("Id") VALUES (1))";
    connection.BeginWrite();
    connection.Execute(insert, {});
    Restart();
    EXPECT_THROW(connection.TableNames(), SqlException);
    EXPECT_THROW(connection.TryLock(1), SqlException);
    // The first insert was lost with the server, so on a fresh connection this one would succeed
    // and could be committed without what came before it.
    EXPECT_THROW(connection.Execute(insert, {}), SqlException);
    EXPECT_THROW(connection.Commit(), SqlException);
    // Ends the broken transaction, after which the same connection serves the read below.
    connection.Rollback();
    EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(Server, ACommitThatDidNotHappenIsAFailure) {
    {
        Transaction aborted;
        AddParcel(1);
        EXPECT_THROW(database.GetConnection().Execute("SELECT 1 / 0", {}), SqlException);
        // PostgreSQL answers a COMMIT of a failed transaction with a rollback and no error, so the
        // failure has to be raised on this side.
        EXPECT_THROW(aborted.Commit(), SqlException);
    }
    {
        Transaction cutOff;
        AddParcel(2);
        Restart();
        EXPECT_THAT([&] { cutOff.Commit(); }, FailsWith("controllare se l'operazione è stata registrata"));
    }
    EXPECT_THAT(Ids(), IsEmpty());
}

TEST_F(Server, ADroppedLockIsTakenAgainUnlessAColleagueWasQuicker) {
    const Parcel kept = AddParcel(1);
    const Parcel lost = AddParcel(2);
    auto keptLock = RecordLock::TryAcquire(kept);
    const auto lostLock = RecordLock::TryAcquire(lost);
    Restart();
    AsColleague([&] {
        // Taken before either Confirm and before any other statement of the fixture's session,
        // which would have regained both locks first.
        const auto quicker = RecordLock::TryAcquire(lost);
        EXPECT_TRUE(keptLock->Confirm());
        EXPECT_FALSE(lostLock->Confirm());
    });
    EXPECT_FALSE(IsFree(kept));
    EXPECT_TRUE(keptLock->Confirm());
    keptLock.reset();
    EXPECT_TRUE(IsFree(kept));
}

// Whatever comes first on the new line, a search as much as a save, so that a form in edit has its row
// back before a colleague can start on it.
TEST_F(Server, EveryLockHeldIsTakenBackByTheFirstStatementAfterARestart) {
    const Parcel first = AddParcel(1);
    const Parcel second = AddParcel(2);
    const auto firstLock = RecordLock::TryAcquire(first);
    const auto secondLock = RecordLock::TryAcquire(second);
    Restart();
    EXPECT_THAT(Ids(), ElementsAre(1, 2));
    EXPECT_FALSE(IsFree(first));
    EXPECT_FALSE(IsFree(second));
}

TEST_F(Server, AWriterWhoseTurnNeverComesIsTold) {
    // Without a limit PostgreSQL waits as long as it takes, and this one thread would wait for a
    // transaction that only it can end.
    database.GetConnection().Execute("SET lock_timeout = '20ms'", {});
    AsColleague([&] {
        Transaction slow;
        // Constructing a Transaction does not start writing yet; Begin makes it take the turn now.
        slow.Begin();
        // Sends the insert below through the fixture's connection, while slow still holds the turn
        // on the colleague's.
        database.MakeCurrent();
        EXPECT_THAT([] { AddParcel(1); }, FailsWith("occupato da un altro utente"));
    });
    AddParcel(1);
}

}  // namespace
}  // namespace velonte::depot
