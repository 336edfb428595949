/*
 * Stops the database server while a waybill is being edited and checks what the clerk sees and
 * what reaches the tables. The clerk works through a driver process, while the test stops and
 * starts the server around his input; a second clerk or an auditor then looks at the lock or the
 * stored record. The tests run only on PostgreSQL.
 */
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/waybill.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/office/shared_company.h"
#include "tests/support/driver_process.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

class ServerAway : public SharedCompany {
protected:
    void SetUp() override {
        // Skipping in SetUp leaves out the test body only; TearDown still checks the books.
        if (!ScratchDatabase::IsPostgres()) GTEST_SKIP() << "A company in a file has no server to lose.";
    }

    // Carriage paid by customer C001, Officine Brambati.
    void PutWaybill() const {
        Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
)",
             {&SchemaOf<TOrbBollette>()});
    }

    // The colleague tries to edit the waybill, and leaves it as it was.
    static bool CanEdit(Clerk& colleague, int number) {
        colleague.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, number}}).Edit();
        // The mode is read before Cancel changes it. Cancelling only a real edit also gives up the
        // lock that this probe itself took.
        const bool editing = colleague.FormMode() == Mode::Edit;
        const auto boxes = colleague.Boxes();
        if (editing) colleague.Cancel();
        EXPECT_THAT(boxes,
                    testing::AnyOf(IsEmpty(), ElementsAre(HasSubstr("in modifica presso un altro utente"))));
        return editing;
    }
};

TEST_F(ServerAway, AServerLostInMidEditLosesNothingTypedAndTheSaveGoesThroughUnderTheLockOnceItIsBack) {
    PutWaybill();
    // Started before any Clerk opens the database in this process, which a fork would otherwise
    // share.
    DriverProcess program(options);
    Clerk clerk(program.Line());
    Clerk colleague(options);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 17}}).Edit();
    clerk.Set(id::Nota, "Citofonare Rossi").Set(id::VsRif, "ORD 9");

    scratch.StopServer();
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("server del database")));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    EXPECT_EQ(clerk.Text(id::Nota), "Citofonare Rossi");
    EXPECT_EQ(clerk.Text(id::VsRif), "ORD 9");

    scratch.StartServer();
    clerk.Save();
    ASSERT_EQ(clerk.Window(), "Registrazione documento");
    // The save is waiting at its dialog, so a refusal here shows that the lock is held before
    // anything is stored.
    EXPECT_FALSE(CanEdit(colleague, 17)) << "the lock was taken again before the save's questions";
    AnswerStoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    const TOrbBollette waybill = Find<TOrbBollette>(2005, 17, false).value();
    EXPECT_EQ(waybill.Nota, "Citofonare Rossi");
    EXPECT_EQ(waybill.VsRif, "ORD 9");
    // The same probe succeeds once the save is done, so the lock did not outlive it.
    EXPECT_TRUE(CanEdit(colleague, 17));
}

// The customer's code is taken together with what follows from it, here the sender, or not at all.
TEST_F(ServerAway, ACodeTypedWhileTheServerIsAwayIsNotKeptWithoutWhatFollowsFromIt) {
    PutWaybill();
    DriverProcess program(options);
    Clerk clerk(program.Line());
    clerk.Open("RunFormBolletteConsegna")
        .Find({{id::IdBolletta, 17}})
        .Edit()
        .Set(id::Nota, "Citofonare Rossi");

    scratch.StopServer();
    clerk.Set(id::CodiceCliente, "C002");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("server del database")));
    // The rejected code falls back to C001, the customer whose name is still shown, so code and
    // name agree.
    EXPECT_EQ(clerk.Text(id::CodiceCliente), "C001");
    EXPECT_EQ(clerk.Text(id::ClienteRagSoc), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Text(id::Nota), "Citofonare Rossi");

    scratch.StartServer();
    clerk.Set(id::CodiceCliente, "C002");
    EXPECT_EQ(clerk.Text(id::MittRagSoc), "Tessiture Valperosa S.r.l.");
    StoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // Opens the database in this process for Find to read; the clerk works in another.
    Clerk auditor(options);
    const TOrbBollette waybill = Find<TOrbBollette>(2005, 17, false).value();
    EXPECT_EQ(waybill.CodiceCliente, "C002");
    EXPECT_EQ(waybill.MittRagSoc, "Tessiture Valperosa S.r.l.");
    EXPECT_EQ(waybill.Nota, "Citofonare Rossi");
}

}  // namespace
}  // namespace velonte
