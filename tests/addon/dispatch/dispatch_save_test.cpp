/*
 * Saves, edits, cancels and deletes dispatch lists through the clerk's form, then reads the tables
 * back to see what was stored. A save has to keep three records in step: the list with its rows,
 * the year and list number stamped on each waybill, and the counter of the year's series. The
 * fixture's deliveries 12, 13 and 14 start without a stamp, which reads as 0/0, and each test
 * moves them on or off lists.
 */
#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {
namespace {

using Key = std::pair<int, int>;

class DispatchSave : public DispatchOffice {
protected:
    // Looks the rows up by the list's key alone, so it can also be asked about a number whose list
    // was never saved.
    static std::vector<double> StoredWaybills(int year, int list) {
        std::vector<double> numbers;
        for (const auto& row : DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(year, list)))
            numbers.push_back(row.IdBolletta);
        return numbers;
    }
    // Inserts the counter row, so it has to run before a save creates one for 2005. With 57 as the
    // last number, the form proposes 58.
    static void SetCounter(int last) {
        auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList);
        counter.UltimoNumero = last;
        Insert(counter);
    }
};

TEST_F(DispatchSave, TheFirstListOfTheYearIsNumberOneAndStampsItsWaybills) {
    clerk.New();
    EXPECT_EQ(clerk.Number(Anno), 2005);
    EXPECT_EQ(clerk.Number(IdDistinta), 1);
    EXPECT_EQ(clerk.Text(Data), "2005-03-15");
    // Opening a new list proposes number 1 without writing a counter; the row appears with the
    // save.
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList));
    clerk.Set(TargaAutomezzo, "FA123BC");
    // After the leading 0 the code holds the year 2005 and the waybill number 12.
    Scan("0200512");
    Scan("0200513");
    SaveAsOffered();

    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(clerk.Number(IdDistinta), 1);
    const auto counter = Find<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->UltimoNumero, 1);
    EXPECT_EQ(counter->UltimaData, MakeDate(2005, 3, 15));
    EXPECT_EQ(StoredWaybills(2005, 1), (std::vector<double>{12, 13}));
    EXPECT_EQ(ListOf(2005, 12), Key(2005, 1));
    EXPECT_EQ(ListOf(2005, 13), Key(2005, 1));
    EXPECT_EQ(ListOf(2005, 14), Key(0, 0));
    // SaveAsOffered leaves the print choice as the dialog proposes it, and the list ends up marked
    // as printed. SaveList turns that choice off.
    EXPECT_TRUE(Find<TOrbDistinte>(2005, 1)->Stampata);
}

// The number shown is only a proposal: a colleague who saves first takes it.
TEST_F(DispatchSave, AListSavedMeanwhileTakesTheProposedNumberAndRowsGoUnderTheNextOne) {
    SetCounter(57);
    clerk.New();
    EXPECT_EQ(clerk.Number(IdDistinta), 58);
    Scan("0200512");

    Clerk colleague(options);
    colleague.Open("RunFormDistinte").New().Set(TargaAutomezzo, "FD456EF");
    colleague.Set(BarCode, "0200514").Press(ReadBarcode).Save().Ok();
    EXPECT_EQ(colleague.Number(IdDistinta), 58);

    SaveAsOffered();
    EXPECT_EQ(clerk.Number(IdDistinta), 59);
    // Delivery 12 was scanned while the form still showed 58. Its row and stamp must follow the
    // number taken at the save, or it would end up on the colleague's list.
    EXPECT_EQ(StoredWaybills(2005, 59), std::vector<double>{12});
    EXPECT_EQ(StoredWaybills(2005, 58), std::vector<double>{14});
    EXPECT_EQ(ListOf(2005, 12), Key(2005, 59));
    EXPECT_EQ(Find<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList)->UltimoNumero, 59);
}

TEST_F(DispatchSave, TheListTakesTheWorkingYearAndAnEmptyDateTheWorkingDate) {
    clerk.New().Set(Data, MakeDate(2006, 1, 2));
    SaveAsOffered();
    // The year in the key is the working year, even for a list dated in 2006, so the next list
    // below is number 2 of the same series.
    EXPECT_EQ(clerk.Number(Anno), 2005);
    EXPECT_EQ(clerk.Text(Data), "2006-01-02");

    clerk.New().Set(Data, "");
    SaveAsOffered();
    EXPECT_EQ(clerk.Number(IdDistinta), 2);
    EXPECT_EQ(clerk.Text(Data), "2005-03-15");
}

TEST_F(DispatchSave, ARowLeftWithoutAWaybillStopsTheSaveUntilItIsDeleted) {
    clerk.New().Set(TargaAutomezzo, "FA123BC");
    Scan("0200512");
    // Rows count from 0: the scanned delivery is row 0 and the blank one row 1, which is the row
    // deleted below.
    clerk.AddRow(Rows).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il Campo IdBolletta è obbligatorio"));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbDistinte>(2005, 1));

    clerk.DeleteRow(Rows, 1);
    SaveAsOffered();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(StoredWaybills(2005, 1), std::vector<double>{12});
}

// A waybill taken off the list is free for the next one, unless another list has taken it meanwhile.
TEST_F(DispatchSave, AWaybillTakenOffTheListIsFreedAtTheSave) {
    const int list = SaveList({"0200512", "0200513", "0200514"});
    // Only the list number changes, so delivery 14 now reads 2005/9. The save may clear a stamp
    // only while it still names the list being saved.
    Change(WithKey<TOrbBollette>(2005, 14, false), [](TOrbBollette& waybill) { waybill.IdDistinta = 9; });

    // Row 2 goes first, because deleting row 1 would move it up to index 1.
    clerk.Edit().DeleteRow(Rows, 2).DeleteRow(Rows, 1).Save().Ok();
    EXPECT_EQ(StoredWaybills(2005, list), std::vector<double>{12});
    EXPECT_EQ(ListOf(2005, 12), Key(2005, list));
    EXPECT_EQ(ListOf(2005, 13), Key(0, 0));
    EXPECT_EQ(ListOf(2005, 14), Key(2005, 9));

    clerk.New().Set(TargaAutomezzo, "FA123BC").Press(dispatch_commands::CaricaLinea.id);
    // Deliveries 12 and 14 still carry a stamp, so 13 is the only one left to load.
    EXPECT_EQ(Column(IdBolletta), std::vector<double>{13});
}

TEST_F(DispatchSave, DeletingAListFreesItsWaybillsOnlyWhenTheClerkSaysSo) {
    const int kept = SaveList({"0200512"});
    clerk.Delete().Yes();
    EXPECT_EQ(clerk.Question(),
              "Vuoi liberare le bollette inserite in questa distinta, e renderle disponibili per una nuova "
              "distinta?");
    clerk.No();
    EXPECT_FALSE(Find<TOrbDistinte>(2005, kept));
    // The stamp outlives the deleted list, so delivery 12 stays taken and the next list uses 13
    // and 14.
    EXPECT_EQ(ListOf(2005, 12), Key(2005, kept));

    const int freed = SaveList({"0200513", "0200514"});
    Change(WithKey<TOrbBollette>(2005, 14, false), [](TOrbBollette& waybill) { waybill.IdDistinta = 9; });
    // The first Yes confirms the deletion, the second frees the waybills.
    clerk.Delete().Yes().Yes();
    EXPECT_FALSE(Find<TOrbDistinte>(2005, freed));
    EXPECT_TRUE(DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, freed)).empty());
    EXPECT_EQ(ListOf(2005, 13), Key(0, 0));
    EXPECT_EQ(ListOf(2005, 14), Key(2005, 9));
}

TEST_F(DispatchSave, ACancelledOrFailedSaveChangesNothing) {
    clerk.New();
    Scan("0200512");
    clerk.Save().Cancel();
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.RowCount(Rows), 1);
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList));
    EXPECT_EQ(ListOf(2005, 12), Key(0, 0));

    // A list that took the number without the counter knowing.
    Insert(WithKey<TOrbDistinte>(2005, 1));
    // The save meets the existing key 2005/1 and must leave nothing half done: no counter, no
    // stamp on 12 and no row under 2005/1. The form keeps its number and row.
    clerk.Save().Ok();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Esiste già un record con la chiave '2005/1'."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Number(IdDistinta), 1);
    EXPECT_EQ(Column(IdBolletta), std::vector<double>{12});
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList));
    EXPECT_EQ(ListOf(2005, 12), Key(0, 0));
    EXPECT_TRUE(DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, 1)).empty());
}

TEST_F(DispatchSave, TheFormBrowsesTheListsOfTheWorkingYear) {
    auto lastYears = WithKey<TOrbDistinte>(2004, 7);
    Insert(lastYears);
    SaveList({"0200512"});
    clerk.First();
    EXPECT_EQ(clerk.Number(Anno), 2005);
    // From the first list of 2005, stepping back stays there and does not reach 2004/7.
    clerk.Previous();
    EXPECT_EQ(clerk.Number(Anno), 2005);
    EXPECT_EQ(clerk.Number(IdDistinta), 1);
    EXPECT_EQ(Column(IdBolletta), std::vector<double>{12});
    EXPECT_EQ(clerk.Text(Cliente, 0), "C001");
}

}  // namespace
}  // namespace velonte
