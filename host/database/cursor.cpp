/*
 * Turns chained calls into one SQL statement and walks its rows through the record. Each condition
 * adds its text to conditions_ and its values to parameters_ in step, because placeholders are
 * matched by position. Run keeps the rows in a spool, from which MoveTo fills the record, while
 * ReadFirst fills it straight from the query. UpdateAll and DeleteAll use the conditions alone and
 * ignore selection, order and limit.
 */
#include "host/database/cursor.h"

#include <algorithm>
#include <utility>

#include "host/values/text.h"

namespace velonte {
namespace {

std::string_view Sign(Comparison comparison) {
    // Indexed by the enumerator's value, so the signs must stay in the order in which Comparison
    // declares them.
    constexpr std::array Signs = {" = ?", " <> ?", " < ?", " <= ?", " > ?", " >= ?"};
    return Signs.at(static_cast<std::size_t>(comparison));
}

// The comparisons that a value below the operand can meet. The empty date is the lowest, so for
// these Where has to let NULL through explicitly.
bool AdmitsLower(Comparison comparison) {
    return comparison == Comparison::NotEqual || comparison == Comparison::Less ||
           comparison == Comparison::AtMost;
}

// SQL compares nothing with NULL, while for us the empty date is simply the lowest.
std::string ComparedWithEmptyDate(const std::string& column, Comparison comparison) {
    switch (comparison) {
        case Comparison::Equal:
        case Comparison::AtMost:
            return column + " IS NULL";
        case Comparison::NotEqual:
        case Comparison::Greater:
            return column + " IS NOT NULL";
        default:
            // No date is below the empty one, so AtLeast matches every row and Less none.
            return comparison == Comparison::AtLeast ? "1 = 1" : "1 = 0";
    }
}

std::string_view OrderWords(const Column& column, Direction direction, bool canBeEmpty) {
    const bool hasNulls = canBeEmpty && column.type == DataType::Date;
    if (direction == Direction::Ascending) return hasNulls ? " NULLS FIRST" : "";
    return hasNulls ? " DESC NULLS LAST" : " DESC";
}

}  // namespace

TableCursor& TableCursor::Select(const std::vector<const DataValue*>& columns) {
    std::vector<const Column*> described;
    for (const DataValue* column : columns) described.push_back(&record_.ColumnOf(*column));
    return SelectColumns(described);
}

TableCursor& TableCursor::SelectColumns(const std::vector<const Column*>& columns) {
    // An earlier selection is replaced. The key is always read, since BeginEdit finds the row
    // again by it, and a column named twice is read once.
    selected_.clear();
    for (const Column& column : record_.Schema().Key()) selected_.push_back(&column);
    for (const Column* column : columns) {
        if (std::ranges::find(selected_, column) == selected_.end()) selected_.push_back(column);
    }
    return *this;
}

void TableCursor::AddCondition(std::string_view condition) {
    // The parts are joined without brackets, so a condition that contains OR must bring its own.
    conditions_.append(conditions_.empty() ? "" : " AND ").append(condition);
}

TableCursor& TableCursor::Where(const DataValue& column, Operand value) {
    return Where(column, Comparison::Equal, std::move(value));
}

TableCursor& TableCursor::Where(const DataValue& column, Comparison comparison, Operand value) {
    const Column& described = record_.ColumnOf(column);
    const std::string& name = described.quotedName;
    // An empty date becomes fixed text without a placeholder, so no parameter may be pushed for
    // it.
    if (value.IsNull()) {
        AddCondition(ComparedWithEmptyDate(name, comparison));
        return *this;
    }
    if (described.type == DataType::Date && AdmitsLower(comparison)) {
        AddCondition("(" + name + " IS NULL OR " + name + std::string(Sign(comparison)) + ")");
    } else {
        AddCondition(name);
        conditions_ += Sign(comparison);
    }
    // StartAfter and Query leave out the columns recorded here, which are held to one value. The
    // value is copied before the next line moves it away.
    if (comparison == Comparison::Equal) equalities_.emplace_back(&described, value);
    parameters_.push_back(std::move(value));
    return *this;
}

TableCursor& TableCursor::WhereBetween(const DataValue& column, Operand lowest, Operand highest) {
    Where(column, Comparison::AtLeast, std::move(lowest));
    return Where(column, Comparison::AtMost, std::move(highest));
}

TableCursor& TableCursor::WhereIn(const DataValue& column, const std::vector<Operand>& values) {
    const std::string& name = record_.ColumnOf(column).quotedName;
    // An empty list matches nothing. An empty date keeps its placeholder in the list, where NULL
    // equals nothing, and the IS NULL beside it does the matching; placeholders and parameters
    // thus stay equal in number.
    const std::string listed = values.empty() ? "1 = 0" : name + " IN (" + Placeholders(values.size()) + ")";
    const bool hasEmptyDate = std::ranges::any_of(values, &Operand::IsNull);
    AddCondition(hasEmptyDate ? "(" + name + " IS NULL OR " + listed + ")" : listed);
    parameters_.insert(parameters_.end(), values.begin(), values.end());
    return *this;
}

TableCursor& TableCursor::WhereLike(const DataValue& column, std::string_view pattern) {
    AddCondition(Database::Current().GetConnection().LikeCondition(record_.ColumnOf(column).quotedName));
    parameters_.emplace_back(pattern);
    return *this;
}

TableCursor& TableCursor::WhereKeyOf(const SqlRecord& master) {
    for (const Column& masterColumn : master.Schema().Key()) {
        const Column* column = record_.Schema().FindColumn(masterColumn.name);
        if (!column) throw std::logic_error(record_.Schema().name + " has no column " + masterColumn.name);
        // Going through Where pins the column, so Query drops it from the order: a master key of
        // two columns under a detail key of three leaves only the third to sort by.
        Where(record_.Value(*column), master.Value(masterColumn));
    }
    return *this;
}

TableCursor& TableCursor::WhereDetail(const TableCursor& details) {
    const std::string key = NameList(record_.Schema().Key());
    // The other query's conditions and parameters are copied as they stand now; those added to it
    // later have no effect here. Its table needs columns named like this table's key.
    AddCondition("(" + key + ") IN (SELECT " + key + " FROM " + details.record_.Schema().quotedName +
                 details.WhereClause() + ")");
    parameters_.insert(parameters_.end(), details.parameters_.begin(), details.parameters_.end());
    return *this;
}

TableCursor& TableCursor::OrderBy(const DataValue& column, Direction direction) {
    const Column& described = record_.ColumnOf(column);
    ordered_.push_back(&described);
    ordering_.append(described.quotedName).append(OrderWords(described, direction, true)).append(", ");
    return *this;
}

TableCursor& TableCursor::OrderByKey(Direction direction) {
    keyDirection_ = direction;
    return *this;
}

// The rest of the key is compared as one tuple. With a key of year and number, the year pinned to
// 2005 and a row 2005/17, what remains is number > 17 when ascending. Conditions have to be set
// before this call to count as pinned. If the whole key is pinned, no other row can follow, hence
// 1 = 0.
TableCursor& TableCursor::StartAfter(const SqlRecord& row, Direction direction) {
    // Leaving out the columns that a condition already pins lets the engine seek instead of scan.
    std::vector<std::string> names;
    for (const Column& column : record_.Schema().Key()) {
        const std::pair pinned(&column, Operand(row.Value(column)));
        if (std::ranges::find(equalities_, pinned) != equalities_.end()) continue;
        names.push_back(column.quotedName);
        parameters_.push_back(pinned.second);
    }
    const std::string sign = direction == Direction::Ascending ? ") > (" : ") < (";
    AddCondition(names.empty() ? "1 = 0" : "(" + Join(names, ", ") + sign + Placeholders(names.size()) + ")");
    return OrderByKey(direction);
}

TableCursor& TableCursor::Limit(std::size_t rows) {
    limit_ = rows;
    return *this;
}

TableCursor& TableCursor::ForUpdate() {
    forUpdate_ = true;
    return *this;
}

std::string TableCursor::WhereClause() const { return conditions_.empty() ? "" : " WHERE " + conditions_; }

void TableCursor::Query(std::optional<std::size_t> limit, const RowHandler& onRow) {
    const TableSchema& table = record_.Schema();
    std::string sql = "SELECT ";
    sql.reserve(table.selectByKey.size() + conditions_.size() + ordering_.size() + table.keyCondition.size());
    if (selected_.empty()) sql += table.storedNames;
    for (const Column*& column : selected_)
        sql.append(&column == selected_.data() ? "" : ", ") += column->quotedName;
    sql.append(" FROM ").append(table.quotedName).append(WhereClause());
    // A key column that is ordered already, or pinned by a condition, orders nothing more; naming it
    // again would keep the engine from reading the rows in the order of an index.
    std::string ordering = ordering_;
    for (const Column& column : table.Key()) {
        const auto pins = [&](const auto& equality) { return equality.first == &column; };
        if (std::ranges::count(ordered_, &column) || std::ranges::any_of(equalities_, pins)) continue;
        ordering.append(column.quotedName).append(OrderWords(column, keyDirection_, false)).append(", ");
    }
    // Each piece of the ordering ends with a comma and a space, and the last pair is cut off here.
    if (!ordering.empty()) sql.append(" ORDER BY ").append(ordering, 0, ordering.size() - 2);
    if (limit) sql.append(" LIMIT ").append(std::to_string(*limit));

    Database& database = Database::Current();
    if (forUpdate_) database.BeginWriting();
    database.Query(sql, ToCells(parameters_), onRow);
}

void TableCursor::Fill(Cells row) {
    const std::vector<Column>& columns = record_.Schema().columns;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Cells are matched by position, to the schema's columns or to selected_. Columns that
        // were not selected keep the value they have.
        record_.Value(selected_.empty() ? columns[i] : *selected_[i]).FromCell(row[i]);
    }
}

bool TableCursor::Run() {
    // The old rows go first, so if the query fails the cursor holds none and the next call of Next
    // runs it again.
    rows_.reset();
    RowSpool rows;
    Query(limit_, [&](Cells row) { rows.Add(row); });
    rows_ = std::move(rows);
    return MoveTo(0);
}

bool TableCursor::Next() { return rows_ ? MoveTo(position_ + 1) : Run(); }

bool TableCursor::Previous() { return MoveTo(position_ - 1); }

bool TableCursor::HasRow() const { return position_ >= 0 && static_cast<std::size_t>(position_) < Size(); }

bool TableCursor::MoveTo(std::ptrdiff_t position) {
    // The position may stand one step outside the rows. With 3 rows it runs from -1 to 3: Next
    // past the end stays at 3, and Previous then returns to 2, the last row.
    position_ = std::clamp<std::ptrdiff_t>(position, -1, static_cast<std::ptrdiff_t>(Size()));
    if (!HasRow()) {
        record_.Clear();
        return false;
    }
    Fill(rows_->At(static_cast<std::size_t>(position_)));
    return true;
}

// Leaves the spooled rows and the position alone, and asks for one row whatever Limit says.
bool TableCursor::ReadFirst() {
    bool found = false;
    Query(1, [&](Cells row) {
        Fill(row);
        found = true;
    });
    if (!found) record_.Clear();
    return found;
}

bool TableCursor::BeginEdit() {
    Database::Current().BeginWriting();
    // The copy is what WriteRow compares with. The record is read afresh here, so its changes must
    // be made after this call.
    asRead_ = Read(record_) ? record_.Clone() : nullptr;
    return asRead_ != nullptr;
}

void TableCursor::WriteRow() {
    if (!asRead_) throw std::logic_error("no row is being edited");
    // The exchange empties asRead_, so each WriteRow needs a BeginEdit of its own; the copy still
    // lives until Update returns.
    Update(record_, *std::exchange(asRead_, nullptr));
}

std::int64_t TableCursor::UpdateAll(std::initializer_list<Assignment> assignments) {
    std::vector<std::string> settings;
    std::vector<Operand> parameters;
    for (const Assignment& assignment : assignments) {
        settings.push_back(record_.ColumnOf(assignment.column).quotedName + " = ?");
        parameters.push_back(assignment.value);
    }
    // SET stands before WHERE in the statement, so the assigned values must come before those of
    // the conditions.
    parameters.insert(parameters.end(), parameters_.begin(), parameters_.end());
    return Database::Current().Write(
        "UPDATE " + record_.Schema().quotedName + " SET " + Join(settings, ", ") + WhereClause(),
        ToCells(parameters));
}

std::int64_t TableCursor::DeleteAll() {
    return Database::Current().Write("DELETE FROM " + record_.Schema().quotedName + WhereClause(),
                                     ToCells(parameters_));
}

std::string EscapeLike(std::string_view text) {
    std::string pattern;
    for (const char character : text) {
        // The backslash is escaped along with the two wildcards: 50%_a becomes 50\%\_a.
        if (character == '%' || character == '_' || character == '\\') pattern += '\\';
        pattern += character;
    }
    return pattern;
}

}  // namespace velonte
