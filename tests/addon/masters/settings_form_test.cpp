/*
 * Types into the form of the settings, a table of one row, and reads the stored row back with
 * ReadSettings to compare it with the screen. Most tests follow the path Edit, Set, Save: a save
 * that is accepted returns the form to Browse, and one that is refused leaves it in Edit with what
 * was typed and the row untouched. They cover the codes and their descriptions, rounding to the
 * currency, the lock between two clerks, the rules for priorities and the print. A second fixture
 * opens the same form in a new company.
 */
#include "addon/resources/settings_dialog.h"
#include "addon/tables/settings.h"
#include "host/erp/core_application.h"
#include "host/erp/parties.h"
#include "host/forms/toolbar.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::settings;

// The form is already open when a test begins, so the tests that change the company or delete the
// row behind it close it first and open it again.
class SettingsForm : public Office {
protected:
    SettingsForm() { clerk.Open("RunFormParametri"); }
};

TEST_F(SettingsForm, EachCodeShowsWhatItNamesOnWhicheverPageItStands) {
    EXPECT_EQ(clerk.Text(CliContrStdDescrizione), "Contratti standard");
    EXPECT_EQ(clerk.Text(NoloConcordatoDescrizione), "Nolo concordato");
    EXPECT_EQ(clerk.Text(ContoCTerziDescrizione), "Incassi per conto di terzi");
    EXPECT_EQ(clerk.Text(ContoPerditeCambiDescrizione), "Perdite su cambi");
    EXPECT_EQ(clerk.Text(CodiceIVABolloDescrizione), "Escluso art. 15");

    // Codes may be typed in small letters: "c002" finds its customer at once and is stored as
    // "C002". The code "NIENTE" names nothing, which empties its description here but is refused
    // only when the settings are saved.
    clerk.Edit()
        .Set(CliOccas, "c002")
        .Set(Nolo, "dirfisso")
        .Set(CausaleConsegna, "rit")
        .Set(ProvvPass, "NIENTE")
        .Set(ContoUtiliCambi, "ricavi");
    EXPECT_EQ(clerk.Text(CliOccasDescrizione), "Tessiture Valperosa S.r.l.");
    EXPECT_EQ(clerk.Text(NoloDescrizione), "Diritto fisso");
    EXPECT_EQ(clerk.Text(CausaleConsegnaDescrizione), "Carico per ritiro");
    EXPECT_EQ(clerk.Text(ProvvPassDescrizione), "");
    clerk.Set(RotVerticale, true).Set(NoPropDati, true).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Provv.Pass.: il codice \"NIENTE\" non esiste")));
    // One wrong code holds back the whole row, and the stored one keeps the code it had.
    EXPECT_EQ(ReadSettings().ProvvPass, "COMPENSO");

    // An empty code is accepted where an unknown one is not. The other fields are not typed again:
    // this save stores what stayed on the screen after the refusal, as the checks below show.
    clerk.Set(ProvvPass, "").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const TOrbParametri settings = ReadSettings();
    EXPECT_EQ(settings.CliOccas, "C002");
    EXPECT_EQ(settings.Nolo, "DIRFISSO");
    EXPECT_EQ(settings.CausaleConsegna, "RIT");
    EXPECT_EQ(settings.ProvvPass, "");
    EXPECT_EQ(settings.ContoUtiliCambi, "RICAVI");
    EXPECT_TRUE(settings.RotVerticale);
    EXPECT_FALSE(settings.RotOrizzontale);
    EXPECT_TRUE(settings.NoPropDati);
}

TEST_F(SettingsForm, TheStampDutyIsAnAmountInTheCompanysCurrency) {
    // In euro the amounts keep two decimals: 1.815 becomes 1.82 and 77.4649 becomes 77.46.
    clerk.Edit().Set(ImportoBollo, 1.815).Set(LimiteContrassegno, 77.4649).Save();
    EXPECT_DOUBLE_EQ(ReadSettings().ImportoBollo, 1.82);
    EXPECT_DOUBLE_EQ(ReadSettings().LimiteContrassegno, 77.46);

    clerk.Close();
    Change(WithKey<CompanyRecord>(OnlyRow), [](CompanyRecord& company) { company.Currency = "ITL"; });
    // In lire no decimals are kept, and a half goes up: 2500.5 gives 2501, where rounding halves
    // to the even number would give 2500.
    clerk.Open("RunFormParametri").Edit().Set(ImportoBollo, 2500.5).Save();
    EXPECT_DOUBLE_EQ(ReadSettings().ImportoBollo, 2501);
}

TEST_F(SettingsForm, ThereIsOneRowToEditAndItCannotBeDeleted) {
    EXPECT_TRUE(clerk.IsLocked(commands::New));
    EXPECT_TRUE(clerk.IsLocked(commands::Delete));
    EXPECT_FALSE(clerk.IsLocked(commands::Edit));

    // The colleague is a second clerk at work on the same books. His Edit takes the row, so the
    // clerk's own Edit below is refused with a box.
    Clerk colleague(options);
    colleague.Open("RunFormParametri").Edit().Set(Com_Linea, 1);
    clerk.Edit();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("altro utente")));
    colleague.Save();
    // The colleague's save frees the row. This form was opened before it, so Edit has to show the
    // value stored since then and not the one first read.
    EXPECT_EQ(clerk.Edit().Number(Com_Linea), 1);
}

TEST_F(SettingsForm, ACompanyThatHasLostItsSettingsMayStartThemAgain) {
    clerk.Close();
    // The row is deleted straight from the table, since the form keeps its Delete command locked.
    Delete(ReadSettings());
    clerk.Open("RunFormParametri");
    // New is open only while the table is empty; once the row is saved it is locked again, which
    // keeps the settings to one row.
    EXPECT_FALSE(clerk.IsLocked(commands::New));
    clerk.New().Set(Nolo, "NOLO").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(ReadSettings().Nolo, "NOLO");
    EXPECT_TRUE(clerk.IsLocked(commands::New));
}

// The priorities of the job order, then of the cost centre, each as Linea, Automezzo, Autista, Articolo,
// Cliente, and the message of the first that is wrong.
struct PriorityCase {
    std::array<int, 5> jobOrder;
    std::array<int, 5> costCentre;
    // Empty when the priorities are accepted and saved.
    std::string refusal;
};

TEST_F(SettingsForm, PrioritiesFromZeroToFiveAndNeverRepeatedInAGroupAreSaved) {
    // Zero may be repeated within a group, and the same priority may stand in both groups, as in
    // {2,...} and {2,...}. The refusals fix the order of the checks. Each master is checked for
    // range and repetition before the next: {3,3,-1,0,0} names the repeated line, not the driver
    // out of range. The customer comes before the article, though it stands after it in the array:
    // {0,0,0,9,7} names the customer. The job order comes before the cost centre: with 6 in the
    // first group, the repeated ones of the second are not mentioned.
    const PriorityCase cases[] = {
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, ""},
        {{2, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, ""},
        {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5}, ""},
        {{2, 0, 0, 0, 2},
         {0, 0, 0, 0, 0},
         "La priorità della linea per l'assegnazione della commessa è duplicata!"},
        {{0, 0, 0, 9, 7},
         {0, 0, 0, 0, 0},
         "La priorità del cliente per l'assegnazione della commessa deve essere compresa tra 0 e 5!"},
        {{3, 3, -1, 0, 0},
         {0, 0, 0, 0, 0},
         "La priorità della linea per l'assegnazione della commessa è duplicata!"},
        {{0, 6, 0, 0, 0},
         {1, 1, 1, 1, 1},
         "La priorità dell'automezzo per l'assegnazione della commessa deve essere compresa tra 0 e 5!"},
        {{0, 0, -1, 0, 0},
         {0, 0, 0, 0, 0},
         "La priorità dell'autista per l'assegnazione della commessa deve essere compresa tra 0 e 5!"},
        {{0, 0, 0, 6, 0},
         {0, 0, 0, 0, 0},
         "La priorità dell'articolo per l'assegnazione della commessa deve essere compresa tra 0 e 5!"},
        {{1, 2, 3, 4, 5},
         {0, 0, 4, 4, 0},
         "La priorità dell'autista per l'assegnazione del centro di costo è duplicata!"},
        {{1, 2, 3, 4, 5},
         {0, 0, 0, 3, 3},
         "La priorità del cliente per l'assegnazione del centro di costo è duplicata!"},
        {{1, 2, 3, 4, 5},
         {0, 0, 0, -2, 0},
         "La priorità dell'articolo per l'assegnazione del centro di costo deve essere compresa tra 0 e 5!"},
    };
    // These controls stand in the same order as the numbers of a case, since the loop below pairs
    // them by index: index 3 is the article and index 4 the customer in both groups.
    const std::array<int, 5> jobOrderControls{Com_Linea, Com_Automezzo, Com_Autista, Com_Articolo,
                                              Com_Cliente};
    const std::array<int, 5> costCentreControls{CdC_Linea, CdC_Automezzo, CdC_Autista, CdC_Articolo,
                                                CdC_Cliente};
    for (const PriorityCase& priorities : cases) {
        SCOPED_TRACE(priorities.refusal);
        clerk.Edit();
        for (std::size_t master = 0; master < 5; ++master) {
            clerk.Set(jobOrderControls[master], priorities.jobOrder[master]);
            clerk.Set(costCentreControls[master], priorities.costCentre[master]);
        }
        // Read after the typing and before the save, to compare with the row after a refusal.
        const TOrbParametri before = ReadSettings();
        clerk.Save();
        if (priorities.refusal.empty()) {
            EXPECT_THAT(clerk.Boxes(), IsEmpty());
            EXPECT_EQ(clerk.FormMode(), Mode::Browse);
            // One control of each group is checked: for {5,4,3,2,1} and {1,2,3,4,5} the article of
            // the job order is 2 and the customer of the cost centre is 5.
            EXPECT_EQ(ReadSettings().Com_Articolo, priorities.jobOrder[3]);
            EXPECT_EQ(ReadSettings().CdC_Cliente, priorities.costCentre[4]);
            continue;
        }
        EXPECT_THAT(clerk.Boxes(), ElementsAre(priorities.refusal));
        EXPECT_EQ(clerk.FormMode(), Mode::Edit);
        EXPECT_EQ(clerk.Number(Com_Cliente), priorities.jobOrder[4]);
        EXPECT_EQ(clerk.Number(CdC_Articolo), priorities.costCentre[3]);
        EXPECT_TRUE(ReadSettings().Holds(before));
        // A refused case leaves the form in Edit, and the next one begins with Edit from Browse.
        clerk.Cancel();
    }
}

TEST_F(SettingsForm, ThePrintNamesWhatEachCodeStandsFor) {
    clerk.Edit().Set(CliOccas, "C002").Set(ImportoBollo, 1.5).Save();
    // Tags become spaces, so a label, its code and its description read as one run of words
    // whichever cells of the page hold them.
    const std::string print = WordsOf(clerk.Press(commands::Print).Printed());
    EXPECT_THAT(print, HasSubstr("Cliente occasionale C002 Tessiture Valperosa S.r.l."));
    EXPECT_THAT(print, HasSubstr("Nolo concordato NOLOCONC Nolo concordato"));
    EXPECT_THAT(print, HasSubstr("Conto dei contrassegni CONTRASSEGNI Contrassegni da rimborsare"));
    EXPECT_THAT(print, HasSubstr("Conto degli utili su cambi UTILICAMBI Utili su cambi"));
    // The amount 1.5 is printed with two decimals and a decimal comma.
    EXPECT_THAT(print, HasSubstr("Importo del bollo 1,50"));
}

// A new company has the customer whom its settings name for the standard contracts, in its own currency
// and with its VAT code, so that the clerk saves his settings on the first day.
class NewCompanySettings : public Office {
protected:
    NewCompanySettings() : Office(Company::New) { clerk.Open("RunFormParametri"); }
};

TEST_F(NewCompanySettings, AreSavedOnTheFirstDay) {
    EXPECT_EQ(clerk.Text(CliContrStd), "STD");
    EXPECT_EQ(clerk.Text(CliContrStdDescrizione), "Contratti standard");
    clerk.Edit().Set(ImportoBollo, 2.5).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_DOUBLE_EQ(ReadSettings().ImportoBollo, 2.5);

    const auto standard = FindCustomer("STD");
    // The checks below read through the optional, so the test ends here if the customer is
    // missing.
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->Currency, "EUR");
    EXPECT_EQ(standard->VatCode, "22");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
