#pragma once

#include "host/erp/forms/code_links.h"
#include "host/forms/buffered_binding.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

// One form for every table of the core that the clerk keeps or reads: its controls, grids and bindings all
// come from the columns that the table's record describes. A form shows each stored column of its table in
// the order of the description, and each table of detail rows in a grid. A code that names a row of a
// master is looked up in it, and the row's description is shown beside the code.
namespace velonte {

// The rows of another table whose key starts with the columns of the form's key. The grid shows their
// other columns; a `Line` column of the key numbers the rows and is not shown.
struct DetailTable {
    const TableSchema* table;
    std::string title;
    // The columns that the grid shows first, in this order, so that the figures are on the screen; the
    // others follow in the table's order.
    std::vector<std::string> shownFirst = {};
};

// A column that the form holds at one value: it browses only the rows that have it, a new row gets it,
// and it is not shown.
struct FixedColumn {
    std::string name;
    Operand value;
};

struct RecordForm {
    int documentId;
    // The menu command that opens it, and its place in the menus.
    std::string command;
    std::string menu;
    std::string title;
    const TableSchema* table;
    std::vector<FixedColumn> fixed;
    std::vector<DetailTable> details;
    // The clerk only browses and searches; of a stored record he may change these columns alone.
    bool readOnly = false;
    std::vector<std::string> editable;
    // The fixed columns give the key of the table's one row, which is never deleted.
    bool singleRow = false;
    // For documents, where the latest is the one of interest.
    bool opensOnLast = false;

    bool Shows(const Column& column) const;
};

// The ids of a form's controls, which follow the position of the column in its table.
namespace record_form_ids {
inline constexpr int FirstField = 100;
inline constexpr int GridSpacing = 1000;
inline constexpr int DescriptionOffset = 500;

// Several details are tabs, each a page of its own.
inline constexpr int DetailTabs = 99;
inline constexpr int FirstDetailPage = 900;

inline int Field(std::size_t position) { return FirstField + static_cast<int>(position); }
inline int DetailPage(std::size_t detail) { return FirstDetailPage + static_cast<int>(detail); }
inline int Grid(std::size_t detail) { return GridSpacing * static_cast<int>(detail + 1); }
inline int Cell(std::size_t detail, std::size_t position) {
    return Grid(detail) + 1 + static_cast<int>(position);
}
// What shows the description of the code of that field or grid column.
inline int Description(int code) { return code + DescriptionOffset; }
}  // namespace record_form_ids

// The id of the control, or of the grid column, that shows the column of that name. Throws
// std::logic_error for a column that the table does not have.
int FieldIdOf(const TableSchema& table, std::string_view column);
int CellIdOf(std::size_t detail, const TableSchema& table, std::string_view column);

template <class Record>
int FieldIdOf(std::string_view column) {
    return FieldIdOf(SchemaOf<Record>(), column);
}
template <class Record>
int CellIdOf(std::size_t detail, std::string_view column) {
    return CellIdOf(detail, SchemaOf<Record>(), column);
}

class RecordBinding : public AbstractMaster {
public:
    explicit RecordBinding(const RecordForm& form);

    SqlRecord& GetRecord() override { return *record_; }

    void LockFieldsForEdit() override;

private:
    void SetFindableFields() override;
    void InitNewRecord() override;
    void RestrictBrowsing(TableCursor& query, SqlRecord& row) override;

    const RecordForm& form_;
    std::unique_ptr<SqlRecord> record_;
};

class RecordRows : public AbstractRows {
public:
    RecordRows(const DetailTable& detail, bool readOnly);

    int RowCount() const override { return static_cast<int>(rows_.size()); }
    SqlRecord& RowAt(int index) override { return *rows_.at(static_cast<std::size_t>(index)); }
    SqlRecord& Prototype() override { return *prototype_; }

    bool CanAddRows() const override { return !readOnly_; }
    bool CanDeleteRows() const override { return !readOnly_; }

    // Neither a column of the master's key nor the line number.
    bool Shows(const Column& column) const;
    // Counts the times that the rows were read or emptied, so that what was worked out from a row is
    // known to be of an earlier one.
    int Generation() const { return generation_; }

private:
    void Load() override;
    void Empty() override;
    void LockForEdit() override;
    std::optional<RowError> Check() override;
    void Write() override;
    Checkpoint MakeCheckpoint() override;
    void EmplaceRow(int index) override;
    void EraseRow(int index) override;
    void InitialiseRow(int /*index*/) override {}

    const DetailTable& detail_;
    bool readOnly_;
    int generation_ = 0;
    std::unique_ptr<SqlRecord> prototype_;
    std::vector<std::unique_ptr<SqlRecord>> rows_;
    std::vector<std::unique_ptr<SqlRecord>> stored_;
};

// The code of a field, with the lookup that follows it.
struct FieldLink {
    const Column* column;
    CodeLink link;
};

// Describes the code of one grid column in each row that is shown.
class RowDescriber {
public:
    RowDescriber(RecordRows& rows, const Column& code, MakeCodeLink makeLink);
    RowDescriber(const RowDescriber&) = delete;
    RowDescriber& operator=(const RowDescriber&) = delete;

    StringValue& Description() const { return *link_.description; }
    // What the description is called in its master.
    std::string_view Label() const;
    DataValue& Describe(SqlRecord& row);

private:
    RecordRows& rows_;
    const Column& code_;
    const SqlRecord* row_ = nullptr;
    int generation_ = 0;
    CodeLink link_;
};

// A code of a grid. One lookup follows the current row, where the clerk types; the other describes the
// rows.
struct CellLink {
    const Column* column;
    CodeLink typed;
    std::unique_ptr<RowDescriber> described;
};

class CRecordFormDoc : public CAbstractFormDoc {
public:
    explicit CRecordFormDoc(const RecordForm& form);

    const RecordForm& Form() const { return form_; }
    SqlRecord& Record() const { return *record_; }
    RecordRows& Details(std::size_t detail) const { return *details_.at(detail); }
    // Null for a column that names no master.
    const FieldLink* FieldLinkOf(const Column& column) const;
    CellLink* CellLinkOf(std::size_t detail, const Column& column);

    bool CanAddRecord() const override { return !form_.readOnly && !(form_.singleRow && HasRecord()); }
    bool CanEditRecord() const override { return !form_.readOnly || !form_.editable.empty(); }
    bool CanDeleteRecord() const override { return !form_.readOnly && !form_.singleRow; }
    // By the columns of its key that the form does not hold fixed: "del record C001 di Clienti".
    std::string DeletionSubject() const override;

protected:
    void SetUpDocument() override;

private:
    const RecordForm& form_;
    RecordBinding binding_;
    SqlRecord* record_;
    std::vector<std::unique_ptr<RecordRows>> details_;
    std::vector<FieldLink> fieldLinks_;
    std::vector<std::vector<CellLink>> cellLinks_;
};

// Lays the form's dialog out from its table and links each control to its column.
class CRecordFormView : public CMasterFormView {
public:
    explicit CRecordFormView(const RecordForm& form);

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
