/*
 * Writes small layouts to a scratch folder, renders them against a table of three parcels and
 * compares the resulting HTML or the error. Layouts draw their values from queries on that table
 * and from two functions answered by a stub. Most checks go through a helper that puts a title
 * line before the sections and returns what lies between the body tags, so line numbers in the
 * expected errors are one higher than in the strings.
 */
#include "host/reports/report.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "host/database/database.h"
#include "host/database/record.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Speed { Normal, Express };

const Enumeration& EnumerationOf(Speed) {
    static const Enumeration enumeration{7, {{Speed::Normal, "Normale"}, {Speed::Express, "Espresso"}}};
    return enumeration;
}

// Gives the choice format a described column with the enumeration. No Services table is created or
// read.
struct Service : SqlRecord {
    static constexpr std::string_view TableName = "Services";
    Service() { BindColumns(*this); }
    void Describe(Columns& columns) { columns.Key("Speed", speed); }

    EnumOf<Speed> speed;
};

// Knows a town, and three stops of which the second is missing.
class Round : public ReportFunctions {
public:
    int FindReportFunction(const ReportRequest& request) const override {
        // Zero tells the report that the function is unknown.
        return request.name == "Town" ? TownId : request.name == "Stop" ? StopId : 0;
    }

    bool AnswerReportFunction(ReportRequest& request) override {
        if (request.id == TownId) {
            request.Argument(0) = town;
            request.result = 3;
        } else {
            // Index 1 gives a blank result, which makes the second stop missing. The name is
            // filled in all the same, so leaving the stop out depends on the result.
            request.result = request.Argument(0) != Operand(1);
            request.Argument(1) = request.Argument(0) == Operand(0) ? "first" : "last";
        }
        return true;
    }

    std::string town = "Lodi";

private:
    enum { TownId = 1, StopId };
};

class Reports : public testing::Test {
protected:
    Reports() {
        std::filesystem::create_directories(folder.Path("module/report/parts"));
        database.Write(R"(CREATE TABLE "Parcels" ("Town" TEXT, "Label" TEXT, "Weight" DOUBLE PRECISION))");
        database.Write(
            R"(INSERT INTO "Parcels" VALUES ('Lodi', 'A', 1.5), ('Lodi', 'B', 1000), ('Pisa', '<i>&{{x}}', 2))");
    }

    RenderedReport Render(const std::string& layout) {
        folder.Write("module/report/Test.wrm", layout);
        // The layout is asked for with a backslash, though it was written with forward slashes.
        return RenderReport(folder.Path("module"), "report\\Test.wrm", round, MakeDate(2005, 3, 15));
    }

    std::string Body(const std::string& sections) {
        const std::string html = Render("Title = Test\n" + sections).html;
        const std::size_t start = html.find("<body>\n") + std::string_view("<body>\n").size();
        return html.substr(start, html.find("</body>") - start);
    }

    ScratchFolder folder;
    ScratchDatabase place;
    // Declared after the scratch database, whose location it needs, and so closed before that
    // database goes away.
    Database database{OpenConnection(place.Location())};
    Round round;
};

TEST_F(Reports, NestedRowsAreReadForEachParentAndEscaped) {
    // The inner query runs once for each town, with :Town bound to that row, while the quoted
    // ':Town' stays plain text. Positions count from 1. Triple braces escape like double ones, and
    // the {{x}} inside a label is printed, not expanded.
    EXPECT_EQ(Body(R"([query Towns]
SELECT DISTINCT "Town" FROM "Parcels" ORDER BY "Town"
[query Towns.Parcels]
SELECT "Label", "Weight" FROM "Parcels" WHERE "Town" = :Town AND "Label" <> ':Town' ORDER BY "Label"
[body]
{{#Towns}}{{Town}}:{{#Parcels}} {{position}}.{{{Label}}}{{/Parcels}} ({{Parcels.count}}, {{Parcels.sum.Weight}}) {{/Towns}})"),
              "Lodi: 1.A 2.B (2, 1.001,50) Pisa: 1.&lt;i&gt;&amp;{{x}} (1, 2,00) ");
}

TEST_F(Reports, AFunctionsAnswerIsBoundNeverSpliced) {
    const std::string layout = R"([call Key]
Town(Name)
[query Parcels]
SELECT "Label" FROM "Parcels" WHERE "Town" = :Key.Name ORDER BY "Label"
[body]
{{Key.Result}}{{#Parcels}}{{Label}}{{/Parcels}}{{^Parcels}}none{{Parcels.Label}}{{/Parcels}})";
    EXPECT_EQ(Body(layout), "3AB");
    // Spliced between quotes, this text would make the condition true for every parcel. Bound as a
    // value it is a town that no parcel has, so the empty section shows, and a field of a query
    // without rows prints nothing.
    round.town = "' OR ''='";
    EXPECT_EQ(Body(layout), "3none");
}

TEST_F(Reports, ARepeatedCallStopsAtABlankResultUnlessItIsCounted) {
    // The index starts at 0. Until stops at the blank second stop and shows just the first;
    // Counted runs three times, the result of Town, and passes over the blank one to reach the
    // last.
    EXPECT_EQ(Body(R"([call Stops]
Town()
[repeat Until]
Stop(index, Name)
[repeat Counted times Stops.Result]
Stop(index, Name)
[body]
{{#Until}}{{Name}} {{/Until}}/{{#Counted}} {{Name}}{{/Counted}})"),
              "first / first last");
}

TEST_F(Reports, ValuesAreShownInItalian) {
    // Describes the record, and with it the enumeration, before a layout asks for a choice.
    SchemaOf<Service>();
    // 458753 is 7 * 65536 + 1: item 1 of enumeration 7, which is Espresso.
    const std::string head = R"([query Row]
SELECT 1234.565 AS Sum, 0 AS Zero, '' AS Empty, NULL AS Missing, '2005-03-15' AS Dated, 458753 AS Speed
[body]
{{#Row}})";
    // The argument of amount is a number of decimals, written out or read from a field: Zero holds
    // 0, hence 1.235. Price shows at least two decimals and keeps a third. A section counts zero,
    // empty text and NULL as absent.
    const std::pair<std::string, std::string> cases[] = {
        {"{{Sum | amount}} {{Sum | amount Zero}} {{Sum | amount 1}}", "1.234,57 1.235 1.234,6"},
        {"{{Sum | price}} {{Zero | price}} {{Zero | quantity}}", "1.234,565 0,00 0"},
        {"{{Zero}}{{Zero | blank}}{{Zero | amount | blank}}{{Missing | amount}}", "0"},
        {"{{Dated | date}}{{Missing | date}}", "15/03/2005"},
        {"{{Sum | yesno}} {{Zero | yesno}} {{Speed | choice}}", "Sì No Espresso"},
        {"{{#Zero}}a{{/Zero}}{{#Empty}}b{{/Empty}}{{^Missing}}c{{/Missing}}{{#Sum}}d{{/Sum}}", "cd"},
    };
    for (const auto& [tags, shown] : cases) EXPECT_EQ(Body(head + tags + "{{/Row}}"), shown) << tags;
}

TEST_F(Reports, APartReadsItsOwnRowsWhereItIsIncluded) {
    // The part has a query of its own, which can use the values of the layout that includes it,
    // here the name answered by Key.
    folder.Write("module/report/parts/count.part", R"([query Found]
SELECT "Label" FROM "Parcels" WHERE "Town" = :Key.Name
[body]
{{title}}: {{Found.count}})");
    const RenderedReport report = Render(
        "Title = Colli\r\nReference = di {{Key.Name}}\r\nOrientation = landscape\r\n"
        "[call Key]\r\nTown(Name)\r\n[body]\r\n{{> count}}");
    // The reference is added to the report's title, but {{title}} and LayoutTitle give the bare
    // title. The layout's CRLF line ends are accepted.
    EXPECT_EQ(report.title, "Colli di Lodi");
    EXPECT_TRUE(report.landscape);
    EXPECT_THAT(report.html, HasSubstr("Colli: 2"));
    EXPECT_EQ(LayoutTitle(folder.Path("module"), "report/Test.wrm"), "Colli");
}

TEST_F(Reports, ABrokenLayoutIsRefusedWithItsLine) {
    // Lies in the scratch folder itself, exactly where ../../../outside leads from the parts
    // folder. The refusal is thus for leaving the folder, not for a missing file.
    folder.Write("outside.part", "[body]\nsecret");
    // Includes itself, which has to end in an error rather than in endless nesting. The error
    // names the part and counts the part's own lines.
    folder.Write("module/report/parts/loop.part", "[body]\n{{> loop}}");
    const std::pair<std::string, std::string> cases[] = {
        {"Colour = red\n[body]", "Test.wrm, riga 2: impostazione"},
        {"[query A]\nSELECT 1", "riga 3: manca la sezione [body]"},
        {"[query A.B]\nSELECT 1\n[body]", "riga 2: manca la sezione \"A\""},
        {"\n[query A]\nDELETE FROM \"Parcels\"\n[body]", "riga 3: "},
        {"[query A]\nSELECT :Nothing\n[body]", "riga 2: nome sconosciuto \"Nothing\""},
        {"[call A]\nNothing()\n[body]", "riga 2: la funzione \"Nothing\""},
        {"[repeat A]\nTown()\n[body]", "troppe righe"},
        {"[body]\n\n{{Nothing}}", "riga 4: nome sconosciuto"},
        {"[body]\n{{title | bold}}", "riga 3: formato sconosciuto"},
        {"[body]\n{{title | amount}}", "non è un numero"},
        {"[body]\n\n{{#title}}\n", "riga 4: {{#Nome}}"},
        {"[body]\n{{> ../../../outside}}", "riga 3: Il fincato"},
        {"[body]\n{{> loop}}", "loop.part, riga 2: "},
    };
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Body(broken.first); }, ThrowsMessage<Error>(HasSubstr(broken.second)));
    }
    EXPECT_THAT([&] { LayoutTitle(folder.Path("module"), "report\\Gone.wrm"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Gone.wrm"), HasSubstr("non esiste"))));
    // A sound layout still renders after the refusals, and the three parcels are all there.
    EXPECT_EQ(Body("[query A]\nSELECT * FROM \"Parcels\"\n[body]\n{{A.count}}"), "3");
}

}  // namespace
}  // namespace velonte
