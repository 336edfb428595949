#include "addon/resources/run_forms.h"
#include "addon/tables/numbering.h"
#include "host/database/rows.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

class MasterPrints : public Office {
protected:
    // The sample company keeps no series of its own yet: one for the pickups in storage.
    MasterPrints() {
        auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesStoredPickup);
        counter.UltimoNumero = 41;
        counter.UltimaData = MakeDate(2005, 3, 14);
        Insert(counter);
    }
};

// The clerk works on 15 March 2005, whatever the computer's clock says. A list of a master table is
// dated on that day, as a waybill, a dispatch list or an invoice is: a list filed with the month's
// papers tells the day it was drawn up for.
TEST_F(MasterPrints, EachIsDatedOnTheDayTheClerkWorksOn) {
    for (const std::string_view form : {run_form::Zone, run_form::Linee, run_form::Paesi, run_form::Porti,
                                        run_form::Spese, run_form::Autisti, run_form::Identificatori,
                                        run_form::Parametri, run_form::Automezzi, run_form::Contratti}) {
        SCOPED_TRACE(form);
        const std::string words = WordsOf(clerk.Open(form).First().Press(commands::Print).Printed());
        EXPECT_THAT(words, HasSubstr(" Stampa del 15/03/2005 "));
        clerk.Close();
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
