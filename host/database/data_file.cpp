/*
 * Reads a data file line by line and puts the rows that it gives for one table into the database.
 * LoadDataFile finds the table's sections, asks SectionRelease and Takes whether each counts for
 * this load, and hands the lines of those that do to a SectionReader. Rows under a column heading
 * are inserted as they are read; a single row is gathered and stored only by Finish, so Finish has
 * to follow the last line of a section.
 */
#include "host/database/data_file.h"

#include <algorithm>

#include "host/database/module_files.h"
#include "host/database/rows.h"
#include "host/values/format.h"
#include "host/values/numbers.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// A day that leaves the year is brought back to its edge: with a `today` of 2005-01-01, `@today-2`
// comes to 2004-12-30 and is given as 2005-01-01.
std::optional<Date> ReadDate(std::string_view text, Date today) {
    constexpr std::string_view TodayMark = "@today";
    if (!text.starts_with(TodayMark)) return ParseIsoDate(text);
    text.remove_prefix(TodayMark.size());
    const auto days = text.empty() ? 0 : ParseInteger(text);
    if (!days) return std::nullopt;
    const int year = YearOf(today);
    return std::clamp(AddDays(today, static_cast<int>(*days)), MakeDate(year, 1, 1), MakeDate(year, 12, 31));
}

bool ReadValue(DataValue& value, std::string text, Date today) {
    if (text.empty()) return true;
    constexpr std::string_view YearMark = "@year";
    if (const auto mark = text.find(YearMark); mark != std::string::npos) {
        // Done before the value's type is looked at, so `@year-03-15` serves a date too. Only the
        // first mark is replaced.
        text.replace(mark, YearMark.size(), std::to_string(YearOf(today)));
    }
    if (auto* dateValue = dynamic_cast<DateValue*>(&value)) {
        const auto date = ReadDate(text, today);
        if (date) *dateValue = *date;
        return date.has_value();
    }
    // Read back after assigning: a text that the value holds in another form, cut short for
    // instance, is refused.
    if (auto* stringValue = dynamic_cast<StringValue*>(&value)) return (*stringValue = text) == text;
    return value.ParseText(text);
}

// The release from which the rows of a section that is the table's are given: 0 for a plain section.
std::optional<int> SectionRelease(std::string_view line, std::string_view table) {
    constexpr std::string_view Since = " since ";
    if (!line.starts_with('[') || !line.ends_with(']')) return std::nullopt;
    line = line.substr(1, line.size() - 2);
    if (!line.starts_with(table)) return std::nullopt;
    line.remove_prefix(table.size());
    if (line.empty()) return 0;
    // The name is only a prefix so far: for Towns, `[TownsOld]` leaves `Old` here and is another
    // table's section.
    if (!line.starts_with(Since)) return std::nullopt;
    const auto release = ParseInteger(line.substr(Since.size()));
    if (!release || *release < 1) throw Error("la release della sezione non è valida");
    return static_cast<int>(*release);
}

// With from 2 and to 4, releases 3 and 4 are taken, but neither 2 nor the plain sections.
bool Takes(const DataReleases& releases, int release) {
    return release == 0 ? releases.from == 0 : release > releases.from && release <= releases.to;
}

// Takes the lines of one section.
class SectionReader {
public:
    // An upgrade adds only what the table lacks.
    SectionReader(const TableSchema& table, Date today, bool upgrade)
        : row_(table.create()), today_(today), upgrade_(upgrade) {}

    void Read(std::string_view line) {
        // The first line settles the form: with an = it is a single row, otherwise the heading.
        // Under a heading an = is part of a value.
        const std::size_t equals = line.find('=');
        if (heading_.empty() && equals != std::string_view::npos) {
            singleRow_.push_back(&Set(Trim(line.substr(0, equals)), line.substr(equals + 1)));
        } else if (!singleRow_.empty()) {
            throw Error("manca il segno =");
        } else if (heading_.empty()) {
            heading_ = Split(line, '|');
        } else {
            const auto fields = Split(line, '|');
            if (fields.size() > heading_.size()) throw Error("ci sono più valori che colonne");
            row_->Clear();
            for (std::size_t i = 0; i < fields.size(); ++i) Set(Trim(heading_[i]), fields[i]);
            // Looks up with a clone, so that row_ still holds the file's values for the insert.
            if (upgrade_ && velonte::Read(*row_->Clone())) return;
            Insert(*row_);
        }
    }

    void Finish() const {
        if (singleRow_.empty()) return;
        const auto stored = row_->Clone();
        if (!velonte::Read(*stored)) {
            if (!upgrade_) Insert(*row_);
            return;
        }
        const auto changed = stored->Clone();
        for (const Column* column : singleRow_) changed->Value(*column).Assign(row_->Value(*column));
        Update(*changed, *stored);
    }

private:
    const Column& Set(std::string_view name, std::string_view text) {
        const Column* column = row_->Schema().FindColumn(name);
        if (!column) throw Error(HostFormatText("la colonna %s non esiste", name));
        if (!ReadValue(row_->Value(*column), std::string(Trim(text)), today_)) {
            throw Error(HostFormatText("'%s' non è un valore valido per %s", Trim(text), name));
        }
        return *column;
    }

    std::unique_ptr<SqlRecord> row_;
    Date today_;
    bool upgrade_;
    // Views into the file's text, which LoadDataFile has to keep for as long as the reader lives.
    std::vector<std::string_view> heading_;
    std::vector<const Column*> singleRow_;
};

}  // namespace

void LoadDataFile(const std::string& path, const TableSchema& table, Date today, DataReleases releases) {
    const std::string content = ReadTextFile(path);
    if (content.find("[" + table.name) == std::string::npos) return;
    std::optional<SectionReader> section;
    int lineNumber = 0;
    try {
        for (std::string_view line : Split(content, '\n')) {
            ++lineNumber;
            line = Trim(line);
            // Any heading ends the section before it, another table's too; until one is taken,
            // lines are skipped unread.
            if (line.starts_with('[')) {
                if (section) section->Finish();
                section.reset();
                const auto release = SectionRelease(line, table.name);
                if (release && Takes(releases, *release)) section.emplace(table, today, releases.from > 0);
            } else if (section && !line.empty() && !line.starts_with('#')) {
                section->Read(line);
            }
        }
        if (section) section->Finish();
    } catch (const Error& error) {
        throw Error(HostFormatText("%s, riga %s: %s", path, lineNumber, error.what()));
    }
}

}  // namespace velonte
