/*
 * Renders a layout to a complete HTML document. RenderReport reads the layout, fills a root row
 * with the title and date, reads the row sources, works out the reference, and then has BodyWriter
 * fill the body. Parts included by the body are layouts of their own, filled in the scope of the
 * place that includes them. Values are escaped on their way into the HTML, while the template's
 * text goes in as it stands.
 */
#include "host/reports/report.h"

#include <map>

#include "host/reports/row_sources.h"
#include "host/reports/template.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// The body is at depth 0 and its parts at 1, so ten parts may nest and the eleventh is taken for a
// part that includes itself.
constexpr int DeepestPart = 10;

// Writes the body of one print, with the parts that it includes.
class BodyWriter {
public:
    BodyWriter(const std::string& moduleFolder, ReportFunctions& functions)
        : moduleFolder_(moduleFolder), functions_(functions) {}

    std::string Write(const Template& body, const RowScope& scope) {
        Fill(body, scope, 0);
        // The text is moved out, so a writer serves for one print.
        return std::move(html_);
    }

private:
    struct Part {
        explicit Part(Layout layout) : sources(std::move(layout.sources)), body(std::move(layout.body)) {}

        std::vector<RowSource> sources;
        Template body;
    };

    void Fill(const Template& body, const RowScope& scope, int depth) {
        body.Fill(scope, {.writeText = [&](const std::string& text) { html_ += text; },
                          .writeValue = [&](const std::string& value) { html_ += EscapeHtml(value); },
                          .includePart = [&](const std::string& name,
                                             const RowScope& place) { Include(name, place, depth + 1); }});
    }

    void Include(const std::string& name, const RowScope& scope, int depth) {
        if (depth > DeepestPart) throw Error(HostFormatText("la parte \"%s\" include sé stessa.", name));
        // The reference stays good while nested parts are added, because a std::map does not move
        // its elements.
        const Part& part = FindPart(name);
        // A part gets one row without columns to stand on. Its set has no name, so "position" and
        // "first" pass through to the row that includes the part.
        RowSet data{.rows = {{}}};
        ReadRowSources(part.sources, data, &scope, functions_);
        Fill(part.body, RowScope(data, 0, &scope), depth);
    }

    const Part& FindPart(const std::string& name) {
        // Each part is read once per print, however many rows include it.
        if (!parts_.contains(name))
            parts_.emplace(name, ReadLayout(moduleFolder_, "report/parts/" + name + ".part"));
        return parts_.at(name);
    }

    const std::string& moduleFolder_;
    ReportFunctions& functions_;
    std::map<std::string, Part> parts_;
    std::string html_;
};

std::string FillReference(const Layout& layout, const RowScope& scope) {
    std::string reference;
    const auto append = [&](const std::string& text) { reference += text; };
    const auto refusePart = [](const std::string&, const RowScope&) {
        throw Error("qui non è ammessa una parte.");
    };
    // Text and values are both appended unescaped: the result is escaped later, with the title or
    // as a value in the body. Escaping here would turn "&" into "&amp;amp;".
    Template(layout.reference).Fill(scope, {append, append, refusePart});
    return reference;
}

Layout ReadTitledLayout(const std::string& moduleFolder, const std::string& layoutName) {
    Layout layout = ReadLayout(moduleFolder, layoutName);
    if (layout.title.empty()) LayoutPlace{layoutName}.Fail("manca il titolo (Title = ...).");
    return layout;
}

}  // namespace

RenderedReport RenderReport(const std::string& moduleFolder, const std::string& layoutName,
                            ReportFunctions& functions, Date printedOn) {
    const Layout layout = ReadTitledLayout(moduleFolder, layoutName);
    const Template body(layout.body);
    RowSet data{.columns = {"title", "today"}, .rows = {{.values = {layout.title, printedOn}}}};
    ReadRowSources(layout.sources, data, nullptr, functions);
    const RowScope scope(data, 0, nullptr);
    const std::string reference = FillReference(layout, scope);
    // The column is added only now, so the reference cannot name itself. Column and value are
    // added as a pair, because a value is found by its column's position.
    data.columns.emplace_back("reference");
    data.rows[0].values.emplace_back(reference);

    // Trim removes the space left by an empty reference: "Zone " becomes "Zone".
    RenderedReport report{layoutName, std::string(Trim(layout.title + " " + reference)), layout.landscape};
    report.html = HostFormatText(
        "<!DOCTYPE html>\n<html><head><meta "
        "charset=\"utf-8\">%s<title>%s</title></head>\n<body>\n%s</body></html>\n",
        layout.landscape ? LandscapeMark : "", EscapeHtml(report.title),
        BodyWriter(moduleFolder, functions).Write(body, scope));
    return report;
}

std::string LayoutTitle(const std::string& moduleFolder, const std::string& layoutName) {
    return ReadTitledLayout(moduleFolder, layoutName).title;
}

}  // namespace velonte
