/*
 * Runs clerks as separate processes on one scratch database, to check that they take turns at
 * creating and writing it, and that a killed one leaves its locks free and its transaction undone.
 */
#include "host/database/record_lock.h"
#include "tests/host/database/depot.h"
#include "tests/support/child_process.h"

namespace velonte::depot {
namespace {

TEST(Processes, ClerksWhoStartTogetherCreateTheCompanyOnceAndTakeTurnsAtWriting) {
    constexpr int Clerks = 6;
    constexpr int Saves = 15;
    ScratchDatabase scratch;
    AllAtOnce(Clerks, [&] {
        Database database(OpenConnection(scratch.Location()));
        InstallTables();
        for (int save = 0; save < Saves; ++save) {
            Transaction transaction;
            // The count decides the next id, so it must not go stale before the commit: after 7
            // rows the next id is 8, and two clerks who both counted 7 would clash on that key.
            const auto ids = Ids([](auto& query, auto&) { query.ForUpdate(); });
            AddParcel(static_cast<int>(ids.size()) + 1);
            transaction.Commit();
        }
    });
    Database database(OpenConnection(scratch.Location()));
    EXPECT_EQ(Ids().size(), Clerks * Saves);
}

TEST(Processes, AKilledClerkLeavesNeitherLocksNorHalfASave) {
    ScratchDatabase scratch;
    const auto edited = WithKey<Scan>(1, "2MI");
    std::string location = scratch.Location();
    const std::string sessions = ScratchDatabase::NameSessions(location);
    ChildProcess clerk([&] {
        Database database(OpenConnection(location));
        InstallTables();
        const auto lock = RecordLock::TryAcquire(edited);
        Transaction transaction;
        AddParcel(1);
        ChildProcess::Pause();
    });
    ASSERT_TRUE(clerk.WaitForPause());

    Database database(OpenConnection(scratch.Location()));
    InstallTables();
    EXPECT_FALSE(RecordLock::TryAcquire(edited));
    // Run together, both keys read "12MI"; the lock must still tell them apart.
    EXPECT_TRUE(RecordLock::TryAcquire(WithKey<Scan>(12, "MI")));

    clerk.Kill();
    ScratchDatabase::EndSessions(sessions);
    AddParcel(2);
    EXPECT_THAT(Ids(), testing::ElementsAre(2));
    const auto lock = RecordLock::TryAcquire(edited);
    EXPECT_TRUE(lock);
    // Refused although the session is the same, because the lock above is still held; it needs a
    // name to live this long.
    EXPECT_FALSE(RecordLock::TryAcquire(edited)) << "another form of the same clerk";
}

}  // namespace
}  // namespace velonte::depot
