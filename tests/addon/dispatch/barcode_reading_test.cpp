/*
 * Scans barcode texts into a dispatch list that is still being filled in, and checks the rows
 * added, the messages shown and, after a save, the stored waybills. A text is read as one digit
 * for the kind (0 delivery, 1 pickup), four for the year and the rest for the number, so 0200512
 * is delivery 2005/12. Within a test, Boxes hands over the messages shown since it was last
 * called, so the order of scans and expectations matters.
 */
#include "tests/addon/dispatch/dispatch_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

class BarcodeReading : public DispatchOffice {
protected:
    // Every test starts with pickup 2005/34 stored and a new, unsaved list open; a test that needs
    // a saved list cancels this one first.
    BarcodeReading() {
        Put(Pickup(34, "L01"));
        clerk.New();
    }
};

TEST_F(BarcodeReading, ScanningAWaybillTwiceAddsItOnce) {
    Scan("0200512");
    Scan("0200512");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("già stata inserita in questa distinta")));
    EXPECT_EQ(clerk.RowCount(Rows), 1);
}

TEST_F(BarcodeReading, AnyTextGivesARowAMessageOrNothing) {
    struct Case {
        std::string_view text;
        // The waybill of the row added, as kind, year and number.
        std::optional<std::tuple<bool, int, int>> row;
        std::string_view box;
    };
    // A wrong year or kind gives the message, since delivery 12 is not pickup 12. A missing
    // number, a kind of 2 or a year that is not four digits gives nothing, and so does the year
    // 2000. Text after the digits of the number is ignored, as in 0200512abc.
    const Case cases[] = {
        {"0200512", std::tuple(false, 2005, 12), ""},
        {"1200534", std::tuple(true, 2005, 34), ""},
        {"0200512abc", std::tuple(false, 2005, 12), ""},
        {"0200412", {}, "La bolletta associata al barcode letto non esiste!"},
        {"1200512", {}, "La bolletta associata al barcode letto non esiste!"},
        {"0200599999", {}, "La bolletta associata al barcode letto non esiste!"},
        // A number part that names no waybill, torn, misprinted or too long to be one.
        {"0200500", {}, "La bolletta associata al barcode letto non esiste!"},
        {"02005abc", {}, "La bolletta associata al barcode letto non esiste!"},
        {"02005-12", {}, "La bolletta associata al barcode letto non esiste!"},
        // 2^32 + 12, which a 32-bit number would take for 12.
        {"020054294967308", {}, "La bolletta associata al barcode letto non esiste!"},
        {"02005", {}, ""},
        {"2200512", {}, ""},
        {"0200012", {}, ""},
        {"0 200512", {}, ""},
        {"0àààà12", {}, ""},
        {"", {}, ""},
    };
    for (const Case& scanned : cases) {
        SCOPED_TRACE(scanned.text);
        Scan(scanned.text);
        EXPECT_EQ(clerk.Text(BarCode), "");
        const std::vector<std::string> boxes = clerk.Boxes();
        if (scanned.box.empty()) {
            EXPECT_THAT(boxes, IsEmpty());
        } else {
            EXPECT_THAT(boxes, ElementsAre(scanned.box));
        }
        // An assertion, not an expectation: the lines below read and delete row 0, which must
        // exist.
        ASSERT_EQ(clerk.RowCount(Rows), scanned.row ? 1 : 0);
        if (!scanned.row) continue;
        const auto [isPickup, year, number] = *scanned.row;
        EXPECT_EQ(clerk.Flag(Ritiro, 0), isPickup);
        EXPECT_EQ(clerk.Number(AnnoBolletta, 0), year);
        EXPECT_EQ(clerk.Number(IdBolletta, 0), number);
        EXPECT_EQ(clerk.Text(Cliente, 0), "C001");
        // Empties the list for the next case. 0200512 and 0200512abc both name delivery 12, so a
        // row left behind would turn the second into a duplicate.
        clerk.DeleteRow(Rows, 0);
    }
}

// Among the labels of the morning one is torn after the year: the clerk is told, and the list goes out
// with the others.
TEST_F(BarcodeReading, ATornLabelIsToldAndTheListGoesOutWithoutIt) {
    Scan("0200512");
    Scan("0200500");
    Scan("0200513");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La bolletta associata al barcode letto non esiste!"));
    // The empty row stands third, with no waybill in it. A label whose number reads as 0 must not
    // match it and be reported as already on the list.
    clerk.AddRow(Rows);
    Scan("02005");
    Scan("02005x");
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La bolletta associata al barcode letto non esiste!"))
        << "not taken for the empty row";
    // Index 2 is the empty row, after 12 and 13; it goes before the save so that just the two
    // waybills remain.
    clerk.DeleteRow(Rows, 2);
    SaveAsOffered();
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 13}));
    EXPECT_EQ(ListOf(2005, 12), std::pair(2005, 1));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(BarcodeReading, TheReaderPressesOkWithEnterAndOneScanFollowsAnother) {
    // The reader ends its text with Enter, which presses the default button of the box, so that
    // button has to be the one that reads the barcode.
    const auto* box = HostApplication::Current().FrontForm()->GetView().FindControl<BoundControl>(BarCode);
    EXPECT_EQ(box->DefaultButton(), ReadBarcode);
    Scan("0200512");
    Scan("0200513");
    Scan("1200534");
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 13, 34}));
    EXPECT_EQ(Column(Posizione), (std::vector<double>{1, 2, 3}));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
}

TEST_F(BarcodeReading, AWaybillOfAnotherListComesInWithAWarning) {
    // Waybill 15 already bears list 2005/3, so the scan warns, yet the row is added all the same.
    TOrbBollette taken = Delivery(15, "L01", 1, 1);
    taken.AnnoDistinta = 2005;
    taken.IdDistinta = 3;
    Put(taken);
    Scan("0200515");
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("La bolletta associata al barcode letto è già stata inserita è già stata "
                            "inserita in un'altra distinta!\nE' stata inserita comunque anche in "
                            "questa distinta!"));
    EXPECT_EQ(Column(IdBolletta), std::vector<double>{15});
}

// A list is known by its year and its number: list 1 of last year is another list.
TEST_F(BarcodeReading, TheListOfTheSameNumberLastYearIsAnotherList) {
    // The fixture's unsaved list is dropped, because the comparison needs a list that has a number
    // of its own.
    clerk.Cancel();
    const int list = SaveList({"0200512"});
    TOrbBollette lastYears = Delivery(15, "L01", 1, 1);
    lastYears.AnnoDistinta = 2004;
    lastYears.IdDistinta = list;
    Put(lastYears);
    TOrbBollette ours = Delivery(16, "L01", 1, 1);
    ours.AnnoDistinta = 2005;
    ours.IdDistinta = list;
    Put(ours);

    // 15 bears 2004 and the open list's number, 16 bears 2005 and the same number. Comparing the
    // number alone would let 15 in without its warning.
    clerk.Edit();
    Scan("0200515");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
    Scan("0200516");
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Column(IdBolletta), (std::vector<double>{12, 15, 16}));
}

// A new list has no number until it is saved, so the number it shows is not yet its own.
TEST_F(BarcodeReading, ANewListOwnsNoWaybillYet) {
    TOrbBollette stale = Delivery(15, "L01", 1, 1);
    stale.AnnoDistinta = 2005;
    // The waybill takes the number on show, so a plain comparison of numbers would count it as
    // this list's own and give no warning.
    stale.IdDistinta = static_cast<int>(clerk.Number(IdDistinta));
    Put(stale);
    Scan("0200515");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("in un'altra distinta")));
}

}  // namespace
}  // namespace velonte
