/*
 * Runs the same checks over the forms of several code tables: a stored code is locked, a code
 * shows the description of what it names, and the print lists the table. A Sought pairs the
 * command that opens a form with the key that finds a record, and Open leaves the clerk standing
 * on that record. The cases share one clerk, so each loop closes the form before the next case
 * opens another.
 */
#include "addon/resources/charges_dialog.h"
#include "addon/resources/freight_terms_dialog.h"
#include "addon/resources/lines_dialog.h"
#include "addon/resources/towns_dialog.h"
#include "addon/resources/zones_dialog.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

// A record of one of the code tables, as the clerk finds it.
struct Sought {
    const char* command;
    std::vector<std::pair<int, Entry>> key;
};

const Sought Line{"RunFormLinee", {{ids::line::Codice, "L01"}}};
// A town is sought by its code and its name together, unlike the other records here, which need
// one code.
const Sought Town{"RunFormPaesi",
                  {{ids::town::Codice, "20078"}, {ids::town::Descrizione, "San Colombano al Lambro"}}};
const Sought FreightTerm{"RunFormPorti", {{ids::freight_term::Codice, "ASSEGN"}}};
const Sought Charge{"RunFormSpese", {{ids::charge::Codice, "PIANO"}}};
const Sought Zone{"RunFormZone", {{ids::zone::Codice, "MI"}}};

class CodeTablesForm : public Office {
protected:
    Clerk& Open(const Sought& record) { return clerk.Open(record.command).Find(record.key); }
};

TEST_F(CodeTablesForm, TheCodeOfAStoredRecordCannotBeChanged) {
    const std::pair<Sought, int> cases[] = {
        {Line, ids::line::Codice},
        {FreightTerm, ids::freight_term::Codice},
        {Charge, ids::charge::Codice},
        {Zone, ids::zone::Codice},
    };
    for (const auto& [record, code] : cases) {
        SCOPED_TRACE(record.command);
        EXPECT_TRUE(Open(record).Edit().IsLocked(code));
        // The lock must follow the record, not the control: the same form releases the code for a
        // new record, where the clerk has to type it.
        EXPECT_FALSE(clerk.Cancel().New().IsLocked(code));
        clerk.Cancel().Close();
    }
}

TEST_F(CodeTablesForm, EachCodeShowsTheDescriptionOfWhatItNames) {
    const std::tuple<Sought, int, const char*> cases[] = {
        {Line, ids::line::CommessaDescrizione, "Distribuzione Nord"},
        {Line, ids::line::CentroDescrizione, "Automezzi"},
        {Town, ids::town::ZonaDescrizione, "Milano"},
        {Town, ids::town::ZonaDiversaDescrizione, "Lodi"},
        {FreightTerm, ids::freight_term::RegistroIVADescrizione, "Registro delle vendite"},
        {FreightTerm, ids::freight_term::ModelloContabileDescrizione, "Fattura di vendita"},
        {Charge, ids::charge::ArticoloDescrizione, "Consegna al piano"},
        {Zone, ids::zone::ZonaAppartenenzaDescrizione, "Lombardia"},
    };
    for (const auto& [record, control, description] : cases) {
        EXPECT_EQ(Open(record).Text(control), description) << record.command << " " << control;
        clerk.Close();
    }
}

TEST_F(CodeTablesForm, EachPrintsItsTable) {
    // A row such as Abruzzo, looked for while the clerk stands on MI, belongs to another record,
    // so a print of the current record alone would fail.
    const std::tuple<Sought, const char*, const char*> cases[] = {
        {Line, "Linee.wrm", "Brianza, Bergamo e laghi"},
        {Town, "Paesi.wrm", "Courmayeur"},
        {FreightTerm, "Porti.wrm", "Porto franco"},
        {Charge, "Spese.wrm", "Sponda idraulica"},
        {Zone, "Zone.wrm", "Abruzzo"},
    };
    for (const auto& [record, layout, row] : cases) {
        SCOPED_TRACE(record.command);
        const auto printed = Open(record).Press(commands::Print).Printed();
        ASSERT_EQ(printed.size(), 1);
        EXPECT_THAT(printed[0].layout, HasSubstr(layout));
        EXPECT_THAT(printed[0].html, HasSubstr(row));
        clerk.Close();
    }
}

}  // namespace
}  // namespace velonte
