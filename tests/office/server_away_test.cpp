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
        if (!ScratchDatabase::IsPostgres()) GTEST_SKIP() << "A company in a file has no server to lose.";
    }

    // The colleague tries to edit the waybill, and leaves it as it was.
    static bool CanEdit(Clerk& colleague, int number) {
        colleague.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, number}}).Edit();
        const bool editing = colleague.FormMode() == Mode::Edit;
        const auto boxes = colleague.Boxes();
        if (editing) colleague.Cancel();
        EXPECT_THAT(boxes,
                    testing::AnyOf(IsEmpty(), ElementsAre(HasSubstr("in modifica presso un altro utente"))));
        return editing;
    }
};

TEST_F(ServerAway, AServerLostInMidEditLosesNothingTypedAndTheSaveGoesThroughUnderTheLockOnceItIsBack) {
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
)",
         {&SchemaOf<TOrbBollette>()});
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
    EXPECT_FALSE(CanEdit(colleague, 17)) << "the lock was taken again before the save's questions";
    AnswerStoreOnly(clerk);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    const TOrbBollette waybill = Find<TOrbBollette>(2005, 17, false).value();
    EXPECT_EQ(waybill.Nota, "Citofonare Rossi");
    EXPECT_EQ(waybill.VsRif, "ORD 9");
    EXPECT_TRUE(CanEdit(colleague, 17));
}

}  // namespace
}  // namespace velonte
