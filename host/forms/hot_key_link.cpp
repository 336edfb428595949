/*
 * Finds rows of a master table through the lookup's own record, which is at once the source of the
 * query's columns, the place for the row read and what the list texts are made from. LookUpValue
 * leaves its result there, whereas Names and Search borrow the record and afterwards put back a
 * copy. The conditions of DefineQuery go into the queries of all three.
 */
#include "host/forms/hot_key_link.h"

#include <utility>

#include "host/forms/bindings.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// Enough for most lines of a list, which are made by the hundred.
constexpr std::size_t SummaryLength = 96;

}  // namespace

bool HotKeyLink::LookUpValue(const DataValue& code) {
    // Cleared first, so that a query that throws leaves Found() false.
    found_ = false;
    code_ = code;
    if (code.IsBlank()) {
        GetRecord().Clear();
        return false;
    }
    TableCursor query(GetRecord());
    DefineQuery(query.Where(GetLinkedValue(), code));
    found_ = query.ReadFirst();
    return found_;
}

bool HotKeyLink::Names(const DataValue& code) {
    if (code.IsBlank()) return false;
    const auto held = GetRecord().Clone();
    TableCursor query(GetRecord());
    DefineQuery(query.Where(GetLinkedValue(), code));
    const bool found = query.ReadFirst();
    GetRecord().CopyFrom(*held);
    return found;
}

std::vector<HotKeyLink::Choice> HotKeyLink::Search(SearchBy searchBy, std::string_view text) {
    const DataValue& code = GetLinkedValue();
    const StringValue* description = GetDescription();
    TableCursor query(GetRecord());
    if (code.GetDataType() != DataType::String) {
        const auto lowest = code.Clone();
        // For a code that is not a string, the text is a lower bound: "120" lists a numeric code
        // from 120 upward. Text that cannot be parsed lists nothing.
        if (!lowest->ParseText(text)) return {};
        query.Where(code, Comparison::AtLeast, *lowest).OrderBy(code);
    } else if (searchBy == SearchBy::Description && description) {
        query.WhereLike(*description, "%" + SearchPattern(RefuseControlCharacters(text)))
            .OrderBy(*description);
    } else {
        query.WhereLike(code, SearchPattern(RefuseControlCharacters(text))).OrderBy(code);
    }
    std::vector<const DataValue*> listed = SummaryColumns();
    // The code is selected along with the summary columns, but dropped from the list before
    // Summary uses it, since a Choice holds it apart.
    listed.push_back(&code);
    DefineQuery(query.Select(listed).Limit(MostChoices));

    // The summary columns are the same for every line, so they are asked for once.
    const auto held = GetRecord().Clone();
    listed.pop_back();
    // shown_ points at a local vector, so both ways out of the loop reset it; otherwise a later
    // Summary would read a dead one.
    shown_ = &listed;
    std::vector<Choice> choices;
    try {
        for (query.Run(), choices.reserve(query.Size()); query.HasRow(); query.Next())
            choices.push_back({code.FormatText(), Summary()});
    } catch (...) {
        shown_ = nullptr;
        throw;
    }
    shown_ = nullptr;
    GetRecord().CopyFrom(*held);
    return choices;
}

std::string HotKeyLink::DescribeSearch(SearchBy searchBy) {
    if (GetLinkedValue().GetDataType() != DataType::String) return "Per numero: dal numero scritto in su.";
    if (searchBy == SearchBy::Description && GetDescription()) {
        return "Per descrizione: contengono il testo, maiuscole o minuscole; * vale per qualsiasi testo.";
    }
    return "Per codice: iniziano con il testo, maiuscole o minuscole; * vale per qualsiasi testo.";
}

std::string HotKeyLink::Summary() {
    std::vector<const DataValue*> asked;
    // Outside a search there is no shared list, so the columns are asked for here.
    if (!shown_) asked = SummaryColumns();
    std::string summary;
    summary.reserve(SummaryLength);
    bool first = true;
    for (const DataValue* value : shown_ ? *shown_ : asked) {
        // Blank values take no separator: "Rossi", a blank and "Roma" give "Rossi - Roma".
        if (value->IsBlank()) continue;
        if (!std::exchange(first, false)) summary += " - ";
        // Most are texts, taken as they are held.
        if (value->GetDataType() == DataType::String) {
            summary += static_cast<const StringValue*>(value)->Get();
        } else {
            summary += value->FormatText();
        }
    }
    return summary;
}

std::vector<const DataValue*> HotKeyLink::SummaryColumns() {
    if (const StringValue* description = GetDescription()) return {description};
    return {};
}

}  // namespace velonte
