/*
 * Builds the dialog, the bindings and the grids of a form from the column descriptions of its
 * tables. The view's constructor lays the controls out and its BuildControlLinks later binds them;
 * the two steps agree because both walk the stored columns, skip the fixed ones and compute the
 * ids from a column's position. The document owns the master record, the detail rows and the code
 * lookups, and must exist before the view binds to them. The form description is held by reference
 * throughout, so it has to outlive the document. Detail rows are kept twice, as edited and as
 * read, and saving compares the two.
 */
#include "host/erp/forms/record_form.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "host/erp/forms/column_labels.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr std::string_view LineColumn = "Line";

// A wrong column name in a form description ends here with the table and the column in the
// message, so callers can use the reference without a check.
const Column& ColumnNamed(const TableSchema& table, std::string_view name) {
    const Column* column = table.FindColumn(name);
    if (!column) throw std::logic_error("the table " + table.name + " has no column " + std::string(name));
    return *column;
}

// Subtracts addresses, so the column must be the very element of `table.columns`; a copy of it
// would give a meaningless position. For this reason columns are passed by reference or pointer.
std::size_t PositionOf(const TableSchema& table, const Column& column) {
    return static_cast<std::size_t>(&column - table.columns.data());
}

int FieldId(const TableSchema& table, const Column& column) {
    return record_form_ids::Field(PositionOf(table, column));
}

// For the second detail (1) and its third column (2) this is 2000 + 1 + 2 = 2003, and the
// description beside it has 2503. The 1 keeps the first column off the grid's own id.
int CellId(std::size_t detail, const TableSchema& table, const Column& column) {
    return record_form_ids::Cell(detail, PositionOf(table, column));
}

// Compares names, not addresses, because the detail's column and the master's key column belong to
// different tables.
bool IsInKeyOf(const TableSchema& master, const Column& column) {
    return std::ranges::any_of(master.Key(), [&](const Column& key) { return key.name == column.name; });
}

// Serves the record's fields and the grids' cells alike, so that a type has the same kind of
// control in both. A type without a case of its own is edited as text.
DialogItem ControlFor(const TableSchema& table, const Column& column, int id) {
    const std::string label(ColumnLabel(table, column));
    switch (column.type) {
        case DataType::Bool:
            return dialog::Check(label, id);
        case DataType::Enum:
            return dialog::Combo(label, id);
        default:
            return dialog::Edit(label, id);
    }
}

// A record of many fields lays them out down columns of at most so many rows, leaving room for its details.
constexpr std::size_t RowsPerColumn = 12;
constexpr std::size_t RowsPerColumnAboveDetails = 8;
constexpr std::size_t MostColumns = 3;
// Side by side, long texts and descriptions take less than their full length; a party's name as much as
// the other texts, which is room for the sample's longest.
constexpr int NarrowText = 22;
constexpr int NarrowDescription = 13;

DialogItem FieldRow(const TableSchema& table, const Column& column, bool isNarrow) {
    const int id = FieldId(table, column);
    DialogItem control = ControlFor(table, column, id);
    // Only strings longer than the limit are cut: with a limit of 22, a column of 40 gets 22 and
    // one of 10 keeps its own width.
    if (isNarrow && column.type == DataType::String && column.length > NarrowText)
        control = std::move(control).Width(NarrowText);
    const MakeCodeLink link = CodeLinkOf(table, column);
    if (!link) return dialog::Row(std::move(control));
    DialogItem description = dialog::Static(record_form_ids::Description(id));
    if (isNarrow)
        description = std::move(description).Width(NamesAParty(link) ? NarrowText : NarrowDescription);
    return dialog::Row(std::move(control), std::move(description));
}

// Creates the controls without binding them. What is decided here about tabs or a single grid has
// to match the branches at the end of CRecordFormView::BuildControlLinks.
DialogResource RecordDialog(const RecordForm& form) {
    std::vector<const Column*> shown;
    for (const Column& column : form.table->Stored()) {
        if (form.Shows(column)) shown.push_back(&column);
    }
    const std::size_t rows = form.details.empty() ? RowsPerColumn : RowsPerColumnAboveDetails;
    // Both divisions round up. Twenty fields without details give 31 / 12 = 2 columns of 10; above
    // a grid they give 27 / 8 = 3 columns of 7, 7 and 6. The cap wins over the row limit, so 30
    // fields above a grid make 3 columns of 10. The lower bound of 1 avoids a division by zero
    // when no field is shown.
    const std::size_t columns = std::clamp<std::size_t>((shown.size() + rows - 1) / rows, 1, MostColumns);
    const std::size_t perColumn = (shown.size() + columns - 1) / columns;
    DialogItem fields = columns == 1 ? dialog::Stack() : dialog::Beside();
    // `perColumn` is zero only when nothing is shown, and then the loop is not entered.
    for (std::size_t first = 0; first < shown.size(); first += perColumn) {
        DialogItem stack = dialog::Stack();
        for (std::size_t index = first; index < std::min(first + perColumn, shown.size()); ++index)
            stack.items.push_back(FieldRow(*form.table, *shown[index], columns > 1));
        if (columns == 1) {
            fields = std::move(stack);
        } else {
            fields.items.push_back(std::move(stack));
        }
    }
    DialogItem content = dialog::Stack();
    content.items.push_back(std::move(fields));
    // Several details are tabs, so that each grid has the form's whole width for its figures.
    if (form.details.size() > 1) {
        // Only the place of the tabs; DetailTabs adds the pages when the view binds its controls.
        content.items.push_back(dialog::Tabs(record_form_ids::DetailTabs));
    } else if (!form.details.empty()) {
        content.items.push_back(dialog::Group(form.details[0].title, dialog::Grid(record_form_ids::Grid(0))));
    }
    return {form.documentId, form.title, std::move(content)};
}

// "Descrizione" beside the code that it describes, "Descrizione conto", where another column is headed alike.
std::string DescriptionHeading(std::string_view description, std::string_view code) {
    std::string heading = std::string(description) + " " + std::string(code);
    // The first letter of the code's label, after the space. With an empty label it equals the
    // heading's length, which the test below catches before the character is read.
    const std::size_t first = description.size() + 1;
    if (first < heading.size() && std::isupper(static_cast<unsigned char>(heading[first])))
        heading[first] = static_cast<char>(std::tolower(static_cast<unsigned char>(heading[first])));
    return heading;
}

// The columns of a detail's grid, each code with its description beside it. No two are headed alike.
void AddColumns(CBodyEdit& grid, CRecordFormDoc& document, std::size_t detail) {
    RecordRows& rows = document.Details(detail);
    const DetailTable& shown = document.Form().details[detail];
    const TableSchema& table = *shown.table;
    std::vector<const Column*> columns;
    // The preferred columns come first in their given order, and the loop after this skips them so
    // that they do not appear twice.
    for (const std::string& name : shown.shownFirst) columns.push_back(&ColumnNamed(table, name));
    for (const Column& column : table.Stored()) {
        if (std::ranges::find(shown.shownFirst, column.name) == shown.shownFirst.end())
            columns.push_back(&column);
    }
    // Applies to the preferred columns too: one that belongs to the master's key, or the line
    // number, is dropped even if the form names it.
    std::erase_if(columns, [&rows](const Column* column) { return !rows.Shows(*column); });
    // Counted over all columns before one is added, because a later heading can clash with an
    // earlier one. Two codes that are both described by "Descrizione" count 2, so both
    // descriptions get the longer heading, the first one included.
    std::map<std::string_view, int> headings;
    for (const Column* column : columns) {
        ++headings[ColumnLabel(table, *column)];
        if (const CellLink* link = document.CellLinkOf(detail, *column)) ++headings[link->described->Label()];
    }
    for (const Column* shownColumn : columns) {
        const Column& column = *shownColumn;
        const int id = CellId(detail, table, column);
        BodyEditColumn& cell = grid.AddColumn(ControlFor(table, column, id), rows.Prototype().Value(column));
        CellLink* link = document.CellLinkOf(detail, column);
        if (!link) continue;
        // The cell uses the lookup that follows the current row. The describer below has a lookup
        // of its own, so drawing other rows does not disturb what the clerk is typing.
        cell.SetLink(link->typed.lookup.get());
        RowDescriber& describer = *link->described;
        const std::string_view description = describer.Label();
        const std::string heading = headings[description] > 1
                                        ? DescriptionHeading(description, ColumnLabel(table, column))
                                        : std::string(description);
        // The lambda keeps a reference to the describer, which stays valid because CellLink holds
        // it on the heap. The describer's value serves as the column's prototype.
        grid.AddComputedColumn(
            dialog::Static(heading, record_form_ids::Description(id)), describer.Description(),
            [&describer](SqlRecord& row) -> DataValue& { return describer.Describe(row); });
    }
}

// One page for one detail. Its grid has the same id as in the dialog resource passed to the base
// class, and AddColumns fills it just as it does for a form with a single detail.
class DetailPage : public CTabDialog {
public:
    DetailPage(const RecordForm& form, std::size_t detail)
        : CTabDialog({record_form_ids::DetailPage(detail), form.details.at(detail).title,
                      dialog::Stack(dialog::Grid(record_form_ids::Grid(detail)))}),
          detail_(detail) {}

private:
    void BuildControlLinks() override {
        auto& document = Document<CRecordFormDoc>();
        AddColumns(AddBodyEdit(record_form_ids::Grid(detail_), document.Details(detail_)), document, detail_);
    }

    std::size_t detail_;
};

class DetailTabs : public CTabManager {
public:
    using CTabManager::CTabManager;

    void BuildTabs() override {
        const RecordForm& form = GetFormView().Document<CRecordFormDoc>().Form();
        // Pages are added in the order of the form's details, and the index passed on selects the
        // rows, the title and the ids of the page.
        for (std::size_t detail = 0; detail < form.details.size(); ++detail)
            AddTab<DetailPage>("", form, detail);
    }
};

// Copies the records themselves, so that editing one list leaves the other as it was.
std::vector<std::unique_ptr<SqlRecord>> Clones(const std::vector<std::unique_ptr<SqlRecord>>& rows) {
    std::vector<std::unique_ptr<SqlRecord>> clones;
    for (const auto& row : rows) clones.push_back(row->Clone());
    return clones;
}

// The pointers are borrowed from the rows and hold only while that list is unchanged. The caller
// picks a const record for rows that are only compared.
template <class Record>
std::vector<Record*> Addresses(const std::vector<std::unique_ptr<SqlRecord>>& rows) {
    std::vector<Record*> addresses;
    for (const auto& row : rows) addresses.push_back(row.get());
    return addresses;
}

}  // namespace

bool RecordForm::Shows(const Column& column) const {
    return std::ranges::none_of(
        fixed, [&](const FixedColumn& fixedColumn) { return fixedColumn.name == column.name; });
}

int FieldIdOf(const TableSchema& table, std::string_view column) {
    return FieldId(table, ColumnNamed(table, column));
}

int CellIdOf(std::size_t detail, const TableSchema& table, std::string_view column) {
    return CellId(detail, table, ColumnNamed(table, column));
}

RecordBinding::RecordBinding(const RecordForm& form) : form_(form), record_(form.table->create()) {}

// The base class locks its own fields first. A read-only form then locks each stored column that
// is not listed as editable, including fixed columns that have no control.
void RecordBinding::LockFieldsForEdit() {
    AbstractMaster::LockFieldsForEdit();
    if (!form_.readOnly) return;
    for (const Column& column : record_->Schema().Stored()) {
        if (std::ranges::find(form_.editable, column.name) == form_.editable.end())
            record_->Value(column).SetReadOnly();
    }
}

// A fixed column has no control to search in, and its value is the same in each row that is
// browsed.
void RecordBinding::SetFindableFields() {
    for (const Column& column : record_->Schema().Stored()) {
        if (form_.Shows(column)) record_->Value(column).SetFindable();
    }
}

// Gives the new record the values that RestrictBrowsing asks for. Without them it would be saved
// outside the rows that this form browses.
void RecordBinding::InitNewRecord() {
    for (const FixedColumn& fixed : form_.fixed)
        record_->Value(ColumnNamed(record_->Schema(), fixed.name)).FromCell(fixed.value.ToCell());
}

void RecordBinding::RestrictBrowsing(TableCursor& query, SqlRecord& row) {
    // The columns are taken from the row of the query, not from `record_`, because the condition
    // has to refer to the record that the cursor reads.
    for (const FixedColumn& fixed : form_.fixed)
        query.Where(row.Value(ColumnNamed(row.Schema(), fixed.name)), fixed.value);
}

RecordRows::RecordRows(const DetailTable& detail, bool readOnly)
    : detail_(detail), readOnly_(readOnly), prototype_(detail.table->create()) {
    // A detail table without a `Line` column is not numbered. The number's place is given as a
    // value of the prototype, which therefore has to exist first.
    if (const Column* line = detail.table->FindColumn(LineColumn)) NumberRowsBy(prototype_->Value(*line));
}

bool RecordRows::Shows(const Column& column) const {
    return column.name != LineColumn && !IsInKeyOf(MasterRecord().Schema(), column);
}

// Reads the rows under the master's key, replacing what was there. The cursor reads into one
// record again and again, so each row is cloned before the next is read.
void RecordRows::Load() {
    Empty();
    ++generation_;
    const auto row = detail_.table->create();
    TableCursor query(*row);
    OrderRows(query.WhereKeyOf(MasterRecord()), *row);
    for (query.Run(); query.HasRow(); query.Next()) stored_.push_back(row->Clone());
    // The clerk edits these copies, while `stored_` keeps what was read for Write to compare with.
    rows_ = Clones(stored_);
}

void RecordRows::Empty() {
    // A new row may be allocated at the address of one freed here. The changed generation tells
    // RowDescriber that its remembered address no longer means the same row.
    ++generation_;
    rows_.clear();
    stored_.clear();
    ResetCurrentRow();
}

void RecordRows::LockForEdit() {
    if (!readOnly_) return;
    for (const auto& row : rows_) {
        for (const Column& column : row->Schema().Stored()) row->Value(column).SetReadOnly();
    }
}

// A row without its own part of the key could never be found again.
std::optional<RowError> RecordRows::Check() {
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        SqlRecord& row = *rows_[index];
        for (const Column& column : row.Schema().Key()) {
            // Key columns that the grid hides are not the clerk's to fill in, and a blank Bool is
            // an ordinary false. The first gap ends the check, so one error is reported at a time;
            // a gap at index 2 is reported as "riga 3".
            if (!Shows(column) || column.type == DataType::Bool || !row.Value(column).IsBlank()) continue;
            return RowError{HostFormatText("%s, riga %s: manca %s.", detail_.title, index + 1,
                                           ColumnLabel(row.Schema(), column)),
                            &row.Value(column)};
        }
    }
    return std::nullopt;
}

void RecordRows::Write() {
    // Passes the edited rows with the rows as read, so that the changes are worked out from the
    // two lists and no edit has to be recorded as it happens.
    WriteDifferences(Addresses<SqlRecord>(rows_), Addresses<const SqlRecord>(stored_));
}

Checkpoint RecordRows::MakeCheckpoint() {
    // The copy is shared because a vector of unique_ptr would leave the lambda impossible to copy.
    // Restoring clones it again, so the checkpoint can be used more than once.
    return [this, before = std::make_shared<std::vector<std::unique_ptr<SqlRecord>>>(Clones(rows_))] {
        rows_ = Clones(*before);
    };
}

void RecordRows::EmplaceRow(int index) { rows_.insert(rows_.begin() + index, detail_.table->create()); }

void RecordRows::EraseRow(int index) { rows_.erase(rows_.begin() + index); }

// The link reads the current row through `this`, which is why a describer cannot be copied. `row_`
// is null until Describe sets it, so the link must not be followed earlier; Label does not touch
// it.
RowDescriber::RowDescriber(RecordRows& rows, const Column& code, MakeCodeLink makeLink)
    : rows_(rows), code_(code), link_(makeLink([this]() -> const SqlRecord& { return *row_; })) {}

std::string_view RowDescriber::Label() const {
    // Only the record type of the lookup matters here, so the label is known before a row has been
    // looked up.
    const SqlRecord& master = link_.lookup->GetRecord();
    return ColumnLabel(master.Schema(), master.ColumnOf(Description()));
}

// A grid is read over and over, so a row is looked up again only when it is another, or its code changed.
DataValue& RowDescriber::Describe(SqlRecord& row) {
    const DataValue& code = row.Value(code_);
    if (&row != row_ || generation_ != rows_.Generation() || !link_.lookup->WasAskedFor(code)) {
        // Set before the lookup runs, since the link reads the other columns of the row through
        // `row_`.
        row_ = &row;
        generation_ = rows_.Generation();
        link_.lookup->LookUpValue(code);
    }
    // One value serves all rows and is overwritten when another is described, so the caller has to
    // use it before asking for the next row.
    return Description();
}

// Makes all lookups up front. The link vectors do not grow afterwards, so the pointers that
// FieldLinkOf and CellLinkOf return stay good for the document's life.
CRecordFormDoc::CRecordFormDoc(const RecordForm& form)
    : form_(form), binding_(form), record_(&binding_.GetRecord()) {
    for (const Column& column : form.table->Stored()) {
        const MakeCodeLink makeLink = CodeLinkOf(*form.table, column);
        if (makeLink && form.Shows(column))
            fieldLinks_.push_back({&column, makeLink([this]() -> const SqlRecord& { return *record_; })});
    }
    for (const DetailTable& detail : form.details) {
        // The rows live on the heap, so this reference, kept by the lambda and the describers,
        // survives the growth of `details_`.
        RecordRows& rows = *details_.emplace_back(std::make_unique<RecordRows>(detail, form.readOnly));
        const auto currentRow = [&rows]() -> const SqlRecord& {
            const int current = rows.CurrentIndex();
            // With no current row, as in an empty grid, the prototype stands in, so the link
            // always has a record to read.
            return current < 0 ? rows.Prototype() : rows.RowAt(current);
        };
        // A reference into a vector that grows with each detail, so it is used only within this
        // turn of the loop.
        std::vector<CellLink>& links = cellLinks_.emplace_back();
        for (const Column& column : detail.table->Stored()) {
            const MakeCodeLink makeLink = CodeLinkOf(*detail.table, column);
            if (makeLink)
                links.push_back(
                    {&column, makeLink(currentRow), std::make_unique<RowDescriber>(rows, column, makeLink)});
        }
    }
}

// Finds the link by the column's address, so the argument must come from the form's own table; an
// equal column from elsewhere finds nothing.
const FieldLink* CRecordFormDoc::FieldLinkOf(const Column& column) const {
    const auto link = std::ranges::find(fieldLinks_, &column, &FieldLink::column);
    return link == fieldLinks_.end() ? nullptr : &*link;
}

CellLink* CRecordFormDoc::CellLinkOf(std::size_t detail, const Column& column) {
    std::vector<CellLink>& links = cellLinks_.at(detail);
    const auto link = std::ranges::find(links, &column, &CellLink::column);
    return link == links.end() ? nullptr : &*link;
}

// Fixed key columns are left out because they are the same for each record of the form. Two free
// ones holding 10 and 3 are written "10/3".
std::string CRecordFormDoc::DeletionSubject() const {
    std::vector<std::string> key;
    for (const Column& column : form_.table->Key()) {
        const bool fixed = std::ranges::any_of(
            form_.fixed, [&](const FixedColumn& held) { return held.name == column.name; });
        if (!fixed) key.push_back(record_->Value(column).FormatText());
    }
    return HostFormatText("del record %s di %s", Join(key, "/"), Title());
}

void CRecordFormDoc::SetUpDocument() {
    SetTitle(form_.title);
    AttachMasterDBT(binding_);
    // The details hang from the master binding, which supplies the key that they are read and
    // checked by.
    for (const auto& detail : details_) binding_.AttachSlave(*detail);
    // Only the record's own codes are linked here. Those of the grids are linked cell by cell in
    // AddColumns.
    for (const FieldLink& field : fieldLinks_) AddHotLink(*field.link.lookup, record_->Value(*field.column));
    if (form_.opensOnLast) OpenOnLastRecord();
}

CRecordFormView::CRecordFormView(const RecordForm& form) : CMasterFormView(RecordDialog(form)) {}

void CRecordFormView::BuildControlLinks() {
    auto& document = Document<CRecordFormDoc>();
    const RecordForm& form = document.Form();
    SqlRecord& record = document.Record();
    for (const Column& column : form.table->Stored()) {
        if (!form.Shows(column)) continue;
        const int id = FieldId(*form.table, column);
        AddControlLink(id, record.Value(column));
        // The description has a control only where FieldRow made one, that is, where the column
        // has a code link; the same condition produced `fieldLinks_`.
        if (const FieldLink* link = document.FieldLinkOf(column))
            AddControlLink(record_form_ids::Description(id), *link->link.description);
    }
    if (form.details.size() > 1) {
        AddTabManager<DetailTabs>(record_form_ids::DetailTabs);
    } else if (!form.details.empty()) {
        AddColumns(AddBodyEdit(record_form_ids::Grid(0), document.Details(0)), document, 0);
    }
}

}  // namespace velonte
