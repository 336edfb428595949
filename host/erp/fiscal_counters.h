#pragma once

#include "host/erp/masters.h"

// The yearly numbering of receipt books and VAT registers. A series with no row is at 0, with no suffix.
namespace velonte {

inline constexpr int FiscalNumberLength = 10;

struct FiscalCounterRecord : SqlRecord {
    void Describe(Columns& columns);

    // At least six digits, then the suffix: 000042/A. Cut to what a document can hold.
    std::string NumberText(int number) const;

    StringValue Code;
    IntValue Year;
    StringValue Suffix;
    DateValue LastDate;
    LongValue LastNumber;
};

struct ReceiptBookNumberRecord : FiscalCounterRecord {
    static constexpr std::string_view TableName = "ReceiptBookNumbers";
    ReceiptBookNumberRecord() { BindColumns(*this); }
    void Describe(Columns& columns);
};

struct VatRegisterNumberRecord : FiscalCounterRecord {
    static constexpr std::string_view TableName = "VatRegisterNumbers";
    VatRegisterNumberRecord() { BindColumns(*this); }
    void Describe(Columns& columns);
};

// One receipt book or VAT register in one year.
class FiscalSeries {
public:
    static FiscalSeries OfReceiptBook(std::string_view code, int year);
    static FiscalSeries OfVatRegister(std::string_view code, int year);

    // The next number. Writes nothing, so another user may still take it.
    std::string Propose() const;
    // The next number, for good unless the Transaction around it rolls back.
    std::string Take(const DateValue& date) const;

    // The date of the document that has a number, if one has it.
    using NumberHolder = std::function<std::optional<DateValue>(const std::string& number)>;

    // Moves the counter past every following number that a document has.
    void PassUsedNumbers(const NumberHolder& holder) const;
    // Steps back when this number, which its document no longer has, is the counter's last.
    void GiveBack(std::string_view number, const NumberHolder& holder) const;
    // Whether the counter has given a number after this one, which then cannot go back without leaving a
    // hole. A number not written as the series writes them is no number of the series.
    bool HasPassed(std::string_view number) const;

private:
    FiscalSeries(const TableSchema& table, std::string_view code, int year)
        : table_(&table), code_(code), year_(year) {}

    std::unique_ptr<FiscalCounterRecord> Unused() const;
    void ChangeCounter(const std::function<void(FiscalCounterRecord&)>& edit) const;

    const TableSchema* table_;
    std::string code_;
    int year_;
};

}  // namespace velonte
