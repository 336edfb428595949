/*
 * Parses a layout file into settings, row sources and a body. ReadLayout finds and loads the file,
 * and ParseLayout walks its head line by line: settings come first, then each bracketed heading
 * opens a source that collects the lines after it. The body ends the walk and is kept as raw text.
 * Faults carry the file and line through LayoutPlace, whose Fail throws and does not return.
 */
#include "host/reports/layout.h"

#include <algorithm>

#include "host/database/module_files.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void ReadSetting(Layout& layout, std::string_view line, const LayoutPlace& place) {
    const std::size_t equals = line.find('=');
    // A line without "=" gets an empty name, which matches no setting and so ends in the failure
    // below.
    const std::string_view name = equals == line.npos ? "" : Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (name == "Title") {
        layout.title = value;
    } else if (name == "Reference") {
        layout.reference = {place, std::string(value)};
    } else if (name == "Key") {
        layout.key = value;
    } else if (name == "Orientation" && (value == "portrait" || value == "landscape")) {
        layout.landscape = value == "landscape";
    } else {
        place.Fail(HostFormatText("impostazione non valida \"%s\".", line));
    }
}

RowSource ReadHeading(std::string_view heading, const LayoutPlace& place) {
    using enum RowSource::Kind;
    // The brackets are cut off first, and the empty words that repeated spaces leave are erased,
    // so spacing does not affect the word counts tested below.
    std::vector<std::string_view> words = Split(heading.substr(1, heading.size() - 2), ' ');
    std::erase(words, "");
    // It reads words[1], so it may be called only after the number of words has been checked.
    const auto source = [&](RowSource::Kind kind, std::string_view times = "") {
        return RowSource{kind, std::string(words[1]), {place}, std::string(times)};
    };
    if (words.size() == 2 && words[0] == "query") return source(Query);
    if (words.size() == 2 && words[0] == "call") return source(Call);
    if (words.size() == 2 && words[0] == "repeat") return source(RepeatedCall);
    if (words.size() == 4 && words[0] == "repeat" && words[2] == "times")
        return source(RepeatedCall, words[3]);
    place.Fail(HostFormatText("sezione non valida %s.", heading));
}

// A name like "Contracts.Zones" puts the source under the one named "Contracts".
RowSource& AddSource(std::vector<RowSource>& sources, RowSource source) {
    // For "Contracts.Zones" the first part finds "Contracts", the name is cut to "Zones", and the
    // call repeats on the nested list. The parent must stand earlier in the file, and a name may
    // occur once in its list, whatever its case. The result points into a vector, so it holds only
    // until that vector grows.
    const std::size_t dot = source.name.find('.');
    const std::string first = source.name.substr(0, dot);
    const auto known = std::ranges::find_if(
        sources, [&](const RowSource& other) { return EqualsIgnoringCase(other.name, first); });
    const LayoutPlace& place = source.statement.start;
    if (dot == std::string::npos) {
        if (known != sources.end()) place.Fail(HostFormatText("la sezione \"%s\" esiste già.", first));
        return sources.emplace_back(std::move(source));
    }
    if (known == sources.end()) place.Fail(HostFormatText("manca la sezione \"%s\".", first));
    source.name.erase(0, dot + 1);
    return AddSource(known->nested, std::move(source));
}

Layout ParseLayout(std::string_view text, const std::string& name) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    Layout layout;
    RowSource* openSource = nullptr;
    LayoutPlace place{name, 0};
    do {
        const std::size_t length = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, length));
        // The line break goes with the line; the min covers a last line that has none.
        text.remove_prefix(std::min(length + 1, text.size()));
        ++place.line;
        // This test must precede the one for headings, which "[body]" would also pass. The rest of
        // the file is taken untouched, so blank lines and lines with "#" stay in the body, whose
        // first line is numbered one after this.
        if (line == "[body]") {
            layout.body = {{name, place.line + 1}, std::string(text)};
            return layout;
        }
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            openSource = &AddSource(layout.sources, ReadHeading(line, place));
        } else if (openSource) {
            // Once a heading has been read, a line such as "Title = x" belongs to the statement
            // and is no longer a setting.
            openSource->statement.text.append(line).push_back('\n');
        } else {
            ReadSetting(layout, line, place);
        }
    } while (!text.empty());
    place.Fail("manca la sezione [body].");
}

}  // namespace

void LayoutPlace::Fail(std::string_view reason) const {
    throw LayoutError(HostFormatText("Fincato %s, riga %s: %s", file, line, reason));
}

Layout ReadLayout(const std::string& moduleFolder, const std::string& name) {
    const auto path = ResolveModuleFile(moduleFolder, name);
    // With no file there is no line to name, so this is a plain Error rather than a LayoutError.
    if (!path) throw Error(HostFormatText("Il fincato %s non esiste.", name));
    return ParseLayout(ReadTextFile(*path), name);
}

}  // namespace velonte
