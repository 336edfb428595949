/*
 * Fills a report's rows with the results of the layout's queries and function calls. For each row
 * of a set, ReadRowSources builds a scope, reads each source through ReadRows, recurses into the
 * nested sources with the rows just read, then stores them in the row. Queries get the names of
 * the scope as bound parameters; calls get them as arguments, and the function may answer in those
 * arguments. A source sees the results of the sources before it in the same row, so their order
 * matters.
 */
#include "host/reports/row_sources.h"

#include <cctype>

#include "host/database/database.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// Stops a layout that waits for a blank result from a function that never gives one.
constexpr int MostCalls = 10'000;

bool IsLetter(char character) { return std::isalpha(static_cast<unsigned char>(character)); }

bool IsPartOfPath(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
}

// The length of the quoted text, comment, cast sign or single character that the SQL starts with.
std::size_t OpaqueLength(std::string_view sql) {
    // The search starts at 1 to step over the opening mark. Without a closing mark, the rest of
    // the SQL is taken whole.
    const auto through = [&](std::string_view end) {
        const std::size_t found = sql.find(end, 1);
        return found == sql.npos ? sql.size() : found + end.size();
    };
    if (sql[0] == '\'' || sql[0] == '"') return through(sql.substr(0, 1));
    if (sql.starts_with("--")) return through("\n");
    if (sql.starts_with("/*")) return through("*/");
    // A cast such as x::date is taken as two characters, so that its second colon does not start a
    // name.
    return sql.starts_with("::") ? 2 : 1;
}

struct BoundQuery {
    std::string sql;
    std::vector<Operand> parameters;
};

// Turns each :Name into a question mark and adds its value, so "a = :Id AND b = :Id" gets two
// parameters in the order of the marks. Colons within quotes and comments stay as they are.
BoundQuery BindNames(std::string_view sql, const RowScope& scope) {
    BoundQuery query;
    while (!sql.empty()) {
        std::size_t length = OpaqueLength(sql);
        if (sql.size() > 1 && sql[0] == ':' && IsLetter(sql[1])) {
            while (length < sql.size() && IsPartOfPath(sql[length])) ++length;
            query.parameters.push_back(scope.Value(sql.substr(1, length - 1)));
            query.sql += '?';
        } else {
            query.sql += sql.substr(0, length);
        }
        // The length is at least 1, so the loop always ends.
        sql.remove_prefix(length);
    }
    return query;
}

RowSet RunQuery(const RowSource& source, const RowScope& scope) {
    const BoundQuery query = BindNames(source.statement.text, scope);
    RowSet set{source.name};
    set.columns = Database::Current().GetConnection().QueryReadOnly(
        query.sql, ToCells(query.parameters),
        [&](Cells row) { set.rows.push_back({std::vector<Operand>(row.begin(), row.end())}); });
    return set;
}

struct FunctionCall {
    std::string_view function;
    std::vector<std::string_view> arguments;
};

// The views point into the text given, which must outlive the call. For "f(a, :B)" the arguments
// are "a" and ":B".
FunctionCall ParseCall(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == text.npos || !text.ends_with(')')) throw Error("una chiamata si scrive Funzione(argomenti).");
    FunctionCall call{Trim(text.substr(0, open))};
    const std::string_view list = Trim(text.substr(open + 1, text.size() - open - 2));
    if (list.empty()) return call;
    for (const std::string_view argument : Split(list, ',')) call.arguments.push_back(Trim(argument));
    return call;
}

// A plain name starts empty, for the function to answer in.
Operand ArgumentValue(std::string_view argument, int index, const RowScope& scope) {
    if (argument == "index") return index;
    if (argument.starts_with(':')) return scope.Value(argument.substr(1));
    if (const auto number = ParseInteger(argument)) return *number;
    return {};
}

// The arguments as the function left them, then its result.
ReportRow Ask(const FunctionCall& call, int index, const RowScope& scope, ReportFunctions& functions) {
    ReportRequest request{.name = std::string(call.function)};
    for (const auto argument : call.arguments)
        request.arguments.push_back(ArgumentValue(argument, index, scope));
    request.id = functions.FindReportFunction(request);
    if (request.id == 0 || !functions.AnswerReportFunction(request)) {
        throw Error(HostFormatText("la funzione \"%s\" non è disponibile in questa stampa.", call.function));
    }
    // Back to the number of arguments written, whatever the function did to the list, so that the
    // values stay in line with the columns and the result comes last.
    request.arguments.resize(call.arguments.size());
    request.arguments.push_back(request.result);
    return {std::move(request.arguments)};
}

RowSet RunCalls(const RowSource& source, const RowScope& scope, ReportFunctions& functions) {
    const FunctionCall call = ParseCall(Trim(source.statement.text));
    // Columns are named after the arguments as written, so an answer left in the plain name Total
    // is read as the column Total.
    RowSet set{source.name, {call.arguments.begin(), call.arguments.end()}};
    set.columns.emplace_back("Result");
    // A single call gives its row even when the result is blank.
    if (source.kind == RowSource::Kind::Call) {
        set.rows.push_back(Ask(call, 0, scope, functions));
        return set;
    }
    // With a count, blank results are skipped and the calls go on; without one, the first blank
    // result ends them. A count of 3 calls with index 0, 1 and 2.
    const bool counted = !source.times.empty();
    const double times = counted ? NumberOf(scope.Value(source.times)) : 0;
    for (int index = 0; !counted || index < times; ++index) {
        if (index == MostCalls)
            throw Error(HostFormatText("la funzione \"%s\" dà troppe righe.", call.function));
        ReportRow row = Ask(call, index, scope, functions);
        if (!IsBlank(row.values.back())) {
            set.rows.push_back(std::move(row));
        } else if (!counted) {
            break;
        }
    }
    return set;
}

RowSet ReadRows(const RowSource& source, const RowScope& scope, ReportFunctions& functions) {
    try {
        return source.kind == RowSource::Kind::Query ? RunQuery(source, scope)
                                                     : RunCalls(source, scope, functions);
    } catch (const Error& error) {
        // Ties the failure to the place where the statement starts. Nested sources are read
        // outside this try, so theirs carry their own place.
        source.statement.start.Fail(error.what());
    }
}

}  // namespace

void ReadRowSources(const std::vector<RowSource>& sources, RowSet& set, const RowScope* outer,
                    ReportFunctions& functions) {
    for (std::size_t index = 0; index < set.rows.size(); ++index) {
        const RowScope scope(set, index, outer);
        for (const RowSource& source : sources) {
            RowSet read = ReadRows(source, scope, functions);
            ReadRowSources(source.nested, read, &scope, functions);
            // Added only after its own nested sources are read; until then they reach this row
            // through the outer scope.
            set.rows[index].nested.push_back(std::move(read));
        }
    }
}

}  // namespace velonte
