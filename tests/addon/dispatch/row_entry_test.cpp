/*
 * Checks how rows get into a new dispatch list and move within it: typed by number, loaded for a
 * whole line or vehicle, or shifted up and down. A waybill is identified by year, kind and number
 * together, so a change to any of the three looks it up again. A refused waybill leaves its row
 * with number 0, ready for another. The fixture leaves the clerk in a new, unsaved list, and a
 * test that needs a stored one cancels that first.
 */
#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {
namespace {

class RowEntry : public DispatchOffice {
protected:
    // Waybill 15 already belongs to list 3 of 2005, and number 12 exists both as a delivery of
    // 10,5 and as a pickup of 2, so the weight tells which one a row has found. The new list is
    // opened last, with these waybills in place.
    RowEntry() {
        TOrbBollette taken = Delivery(15, "L01", 1, 1);
        taken.AnnoDistinta = 2005;
        taken.IdDistinta = 3;
        Put(taken);
        Put(Pickup(12, "L01"));
        clerk.New();
    }

    // The row must be the index that the added row receives. The clerk is returned so that an
    // answer to a question can follow.
    Clerk& Type(int row, int number) { return clerk.AddRow(Rows).Set(IdBolletta, row, number); }
};

TEST_F(RowEntry, ATypedNumberFillsItsRowUnlessTheWaybillIsHereAlreadyOrMissing) {
    Type(0, 12);
    EXPECT_EQ(clerk.Text(Cliente, 0), "C001");
    EXPECT_EQ(clerk.Number(Peso, 0), 10.5);
    EXPECT_EQ(clerk.Text(Porto, 0), "FRANCO");

    Type(1, 12);
    // Boxes gives the messages since it was last asked, which is why each check below expects a
    // single one.
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/12 è già stata inserita in questa distinta!"));
    EXPECT_EQ(clerk.Number(IdBolletta, 1), 0);

    clerk.Set(IdBolletta, 1, 99);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/99 non esiste!"));
    EXPECT_EQ(clerk.Number(IdBolletta, 1), 0);
    EXPECT_EQ(clerk.Text(Cliente, 1), "");

    // Clearing the number empties what the waybill had filled in, so no customer or weight is left
    // behind.
    clerk.Set(IdBolletta, 0, "");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(Cliente, 0), "");
    EXPECT_EQ(clerk.Number(Peso, 0), 0);
}

TEST_F(RowEntry, AWaybillOfAnotherListComesInOnlyIfTheClerkSaysSo) {
    Type(0, 15);
    EXPECT_EQ(clerk.Question(),
              "La consegna N.2005/15 è già stata inserita in un'altra distinta!\n"
              "Vuoi inserirla comunque anche in questa distinta?");
    clerk.No();
    EXPECT_EQ(clerk.Number(IdBolletta, 0), 0);

    // The same number typed again raises the question again; the earlier No is not remembered.
    clerk.Set(IdBolletta, 0, 15).Yes();
    EXPECT_EQ(clerk.Number(IdBolletta, 0), 15);
    EXPECT_EQ(clerk.Text(Cliente, 0), "C001");
    EXPECT_EQ(clerk.Number(TotNumeroColli), 1);
}

// A row that names a waybill names another one once its year or its kind changes.
TEST_F(RowEntry, ChangingTheYearOrTheKindOfANumberedRowChecksItAgain) {
    Type(0, 12);
    Type(1, 13);
    clerk.Set(AnnoBolletta, 1, 2004);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2004/13 non esiste!"));
    EXPECT_EQ(clerk.Number(IdBolletta, 1), 0);

    // Year and kind are set before the number, so the lookup finds pickup 12. It does not clash
    // with delivery 12 in row 0.
    clerk.Set(AnnoBolletta, 1, 2005).Set(Ritiro, 1, true).Set(IdBolletta, 1, 12);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Number(Peso, 1), 2);
    // Without the pickup tick the row would name delivery 12, which row 0 already holds, so it is
    // refused.
    clerk.Set(Ritiro, 1, false);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/12 è già stata inserita in questa distinta!"));
    EXPECT_EQ(clerk.Number(IdBolletta, 1), 0);

    Type(2, 14);
    clerk.Set(AnnoBolletta, 2, 2006);
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2006/14 non esiste!"));
}

TEST_F(RowEntry, ANewRowTakesTheYearOfTheListsDate) {
    clerk.Set(Data, MakeDate(2004, 12, 30)).AddRow(Rows);
    EXPECT_EQ(clerk.Number(AnnoBolletta, 0), 2004);
    clerk.Set(AnnoBolletta, 0, 2003).AddRow(Rows);
    EXPECT_EQ(clerk.Number(AnnoBolletta, 0), 2003);
    // The second row takes its year from the list's date, not from the 2003 typed in the row
    // above.
    EXPECT_EQ(clerk.Number(AnnoBolletta, 1), 2004);
}

TEST_F(RowEntry, ALineBringsItsOpenWaybillsOfEveryYearAndKindButThoseInTheListAlready) {
    EXPECT_TRUE(clerk.IsLocked(dispatch_commands::CaricaLinea.id));
    TOrbBollette lastYears = Delivery(40, "L01", 1, 1);
    lastYears.Anno = 2004;
    Put(lastYears);
    // Its own line is L03 but it names the vehicle, so it can be found by plate and not by line
    // L01.
    TOrbBollette byVan = Delivery(50, "L03", 1, 1);
    byVan.TargaAutomezzo = "FA123BC";
    Put(byVan);

    clerk.Set(TargaAutomezzo, "FA123BC");
    EXPECT_EQ(clerk.Text(CodiceLinea), "L01");
    Scan("0200512");
    clerk.Press(dispatch_commands::CaricaLinea.id);
    // Delivery 12, scanned first, keeps its place and is not loaded twice. The rest follow by year
    // and number: 40 of 2004, pickup 12, delivery 13. Waybill 15 stays out because list 3 has it.
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 40, 12, 13}));
    EXPECT_EQ(Column(AnnoBolletta), (std::vector<double>{2005, 2004, 2005, 2005}));
    EXPECT_EQ(clerk.Flag(Ritiro, 2), true);
    EXPECT_EQ(clerk.Number(TotPeso), 10.5 + 1 + 2 + 4.5);

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // Loaded twice, the line has nothing more to give, and the clerk is told so.
    clerk.Press(dispatch_commands::CaricaLinea.id);
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Nessuna bolletta da caricare per la linea L01: non ce ne sono, o sono "
                            "già tutte in una distinta."));
    EXPECT_EQ(Column(IdBolletta).size(), 4);

    // With the line blank the command goes by the vehicle instead, which brings in 50 although its
    // line is L03.
    clerk.Cancel().New().Set(TargaAutomezzo, "FA123BC").Set(CodiceLinea, "");
    clerk.Press(dispatch_commands::CaricaLinea.id);
    EXPECT_EQ(Column(IdBolletta), std::vector<double>{50});
    clerk.Press(dispatch_commands::CaricaLinea.id);
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("per l'automezzo FA123BC")));

    SaveAsOffered();
    EXPECT_THAT(clerk.Printed(), testing::SizeIs(1));
    clerk.Edit();
    EXPECT_TRUE(clerk.IsLocked(dispatch_commands::CaricaLinea.id));
}

// What was recorded of a stop goes along with its waybill, not with its place in the list.
TEST_F(RowEntry, AWaybillMovesWithItsOutcomeAndTheCurrentRowStaysWhereItIs) {
    clerk.Cancel();
    const int list = SaveList({"0200512", "0200513", "0200514"});
    // The second stored row is waybill 13. Its outcome is written behind the form's back, so the
    // list must be opened for editing afterwards to read it.
    Change(WithKey<TOrbDistinteRighe>(2005, list, 2), [](TOrbDistinteRighe& row) {
        row.Consegnata = true;
        row.MotivoGiacenza = "Chiuso per ferie";
    });

    clerk.Edit().SelectRow(Rows, 0);
    EXPECT_TRUE(clerk.IsLocked(dispatch_commands::BollettaSu.id));
    EXPECT_FALSE(clerk.IsLocked(dispatch_commands::BollettaGiu.id));
    clerk.SelectRow(Rows, 2);
    EXPECT_TRUE(clerk.IsLocked(dispatch_commands::BollettaGiu.id));
    // Waybill 14 goes up and 13 comes down into row 2, which stays the current row.
    clerk.Press(dispatch_commands::BollettaSu.id);
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 14, 13}));
    EXPECT_EQ(Column(Posizione), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(clerk.Number(Peso, 2), 4.5);
    // Since row 2 stays current, the first press gives 12, 13, 14 and the second 12, 14, 13 again.
    clerk.Press(dispatch_commands::BollettaSu.id).Press(dispatch_commands::BollettaSu.id);
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 14, 13}));
    clerk.SelectRow(Rows, 1).Press(dispatch_commands::BollettaSu.id);
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{14, 12, 13}));

    clerk.Save().Ok();
    const auto rows = DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, list));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].IdBolletta, 14);
    EXPECT_EQ(rows[2].IdBolletta, 13);
    // The tick and the reason have followed 13 from the second place to the third; row 1, now
    // waybill 12, has inherited neither.
    EXPECT_TRUE(rows[2].Consegnata);
    EXPECT_EQ(rows[2].MotivoGiacenza, "Chiuso per ferie");
    EXPECT_FALSE(rows[1].Consegnata);
    EXPECT_EQ(rows[1].MotivoGiacenza, "");

    // The added row names no waybill, so it cannot be moved up although there are rows above it.
    clerk.Edit().AddRow(Rows).SelectRow(Rows, 3);
    EXPECT_TRUE(clerk.IsLocked(dispatch_commands::BollettaSu.id));
}

TEST_F(RowEntry, TheVehicleBringsItsDriverAndOdometerAndTheDriverHisLineAndCurrency) {
    // Setting the plate alone sets off the chain: the vehicle gives driver and odometer, then the
    // driver gives line and currency.
    clerk.Set(TargaAutomezzo, "GG789HJ");
    EXPECT_EQ(clerk.Text(AutomezzoDescrizione), "Motrice 75 q");
    EXPECT_EQ(clerk.Text(CodiceAutista), "AU03");
    EXPECT_EQ(clerk.Text(AutistaNome), "Nicolò Trevisel");
    EXPECT_EQ(clerk.Number(KmIniziali), 236400);
    EXPECT_EQ(clerk.Text(CodiceLinea), "L03");
    EXPECT_EQ(clerk.Text(LineaDescrizione), "Piemonte e Liguria");
    EXPECT_EQ(clerk.Text(Divisa), "EUR");
    EXPECT_TRUE(clerk.IsLocked(KmFinali));
    EXPECT_TRUE(clerk.IsLocked(IdDistinta));
    EXPECT_TRUE(clerk.IsLocked(Anno));
}

}  // namespace
}  // namespace velonte
