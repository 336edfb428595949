/*
 * Types good and bad values into a small modal dialog and checks what its fields show, which boxes
 * come up, and what the linked values hold afterwards. DoModal does not return until the dialog
 * closes, so each test first hands its keystrokes to WhenDialogOpens and reads the public values
 * of ParcelQuestions once DoModal is back. The keystrokes must therefore end by closing the
 * dialog.
 */
#include "host/forms/dialog.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

// The tests find a field by its number: Count is 901, so its widget is named "control-901".
enum : int { ParcelDialog = 900, Count, Day, Print };

// A dialog of the model, with a whole number, a date and a check box.
class ParcelQuestions : public CParsedDialog {
public:
    ParcelQuestions()
        : CParsedDialog(dialog::Dialog(
              ParcelDialog, "Collo", dialog::Row(dialog::Edit("&Colli", Count)),
              dialog::Row(dialog::Edit("&Ritiro", Day)), dialog::Row(dialog::Check("&Stampa", Print)),
              dialog::Row(dialog::Button("OK", Ok), dialog::Button("Annulla", Cancel)))) {}

    // The starting values, which a refused entry must bring back. They belong to this object and
    // not to the widgets, so they can be read after the dialog has closed.
    IntValue count{5};
    DateValue day{MakeDate(2005, 3, 15)};
    BoolValue print{false};

private:
    void OnInitDialog() override {
        AddControlLink(Count, count);
        AddControlLink(Day, day);
        AddControlLink(Print, print);
    }
};

TEST_F(Desk, ARefusedValueIsToldAndTheOldOneStays) {
    struct Case {
        int control;
        QString typed;
        std::string told;
    };
    // Each kind of value is refused in two ways: text that cannot be read as one, such as 31
    // February, and a readable value out of range, such as 40000, which is above 32767.
    const Case cases[] = {
        {Count, "12x", "non è un numero intero tra -32768 e 32767"},
        {Count, "40000", "non è un numero intero tra -32768 e 32767"},
        {Day, "31/02/2005", "non è una data valida"},
        {Day, "01/01/1800", "La data deve essere compresa tra il 1900 e il 2199"},
    };
    ParcelQuestions parcel;
    std::vector<std::pair<QString, std::vector<std::string>>> seen;
    WhenDialogOpens([&](QWidget& dialog) {
        for (const Case& refused : cases) {
            auto* edit = dialog.findChild<QLineEdit*>(QString("control-%1").arg(refused.control));
            // The clerk reads the box and the keyboard comes back to the field, before he moves on.
            QCoreApplication::processEvents();
            edit->setFocus();
            QCoreApplication::processEvents();
            // Selects the old text, so that what is typed replaces it.
            Keys(Qt::CTRL | Qt::Key_A);
            Type(refused.typed);
            // Leaving the field is what has the value checked.
            Keys(Qt::Key_Tab);
            // Taken after each entry: the checks below expect exactly one message per case, so
            // none may be left over from the case before.
            seen.emplace_back(edit->text(), boxes.Texts());
        }
        Keys(Qt::Key_Escape);
    });
    EXPECT_FALSE(parcel.DoModal());

    // Also catches a dialog that never opened, which would leave nothing to compare.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t index = 0; index < seen.size(); ++index) {
        const auto& [shown, told] = seen[index];
        EXPECT_EQ(shown, cases[index].control == Count ? "5" : "15/03/2005")
            << cases[index].typed.toStdString();
        EXPECT_THAT(told, ElementsAre(HasSubstr(cases[index].told))) << cases[index].typed.toStdString();
    }
    EXPECT_EQ(parcel.count, 5);
    EXPECT_EQ(parcel.day, MakeDate(2005, 3, 15));
}

TEST_F(Desk, AModelDialogTakesWhatIsTypedAndClosesWithItsOwnButton) {
    ParcelQuestions parcel;
    WhenDialogOpens([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Collo");
        EXPECT_EQ(Focus(), dialog.findChild<QLineEdit*>(QString("control-%1").arg(Count)));
        Keys(Qt::CTRL | Qt::Key_A);
        Type("12");
        // In a field, Enter moves on to the next one and does not close the dialog; the date typed
        // next depends on it.
        Keys(Qt::Key_Return);
        // Six digits without separators are read as day, month and two-digit year: 16/03/2005.
        Type("160305");
        Keys(Qt::Key_Tab);
        // Tab has left the keyboard on the check box, where Enter accepts the dialog.
        Keys(Qt::Key_Return);
    });
    EXPECT_TRUE(parcel.DoModal());
    EXPECT_EQ(parcel.count, 12);
    EXPECT_EQ(parcel.day, MakeDate(2005, 3, 16));
}

// Enter on a check box answers the dialog, as it would on its button.
TEST_F(Desk, EnterOnACheckBoxOfADialogAcceptsIt) {
    ParcelQuestions parcel;
    WhenDialogOpens([&](QWidget& dialog) {
        dialog.findChild<QWidget*>(QString("control-%1").arg(Print))->setFocus();
        // The box starts unticked, so a true value at the end shows that the space bar ticked it
        // and that Enter did not undo it.
        Keys(Qt::Key_Space);
        Keys(Qt::Key_Return);
    });
    EXPECT_TRUE(parcel.DoModal());
    EXPECT_TRUE(parcel.print.Get());
}

}  // namespace
}  // namespace velonte
