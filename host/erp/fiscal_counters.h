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

// One receipt book or VAT register in one year. Its numbers follow one another without holes, and so do
// their dates: a series holds documents of its own year, each dated no earlier than the one before.
class FiscalSeries {
public:
    static FiscalSeries OfReceiptBook(std::string_view code, int year);
    static FiscalSeries OfVatRegister(std::string_view code, int year);

    // As the clerk reads it: "registro IVA VEN del 2005".
    std::string Caption() const;

    // The next number. Writes nothing, so another user may still take it.
    std::string Propose() const;
    // The next number, for good unless the Transaction around it rolls back. Throws as CheckNextDate.
    std::string Take(const DateValue& date) const;
    // Throws Error, naming the series' year or the date of its last number, when a document of that date
    // may not take the next number: it is of another year, or dated before the last number.
    void CheckNextDate(const DateValue& date) const;

    // The date of the document that has a number, if one has it.
    using NumberHolder = std::function<std::optional<DateValue>(const std::string& number)>;

    // Moves the counter past every following number that a document has. Throws as CheckNextDate when
    // one of those documents is dated out of the series' order.
    void PassUsedNumbers(const NumberHolder& holder) const;
    // Steps back when this number, which its document no longer has, is the counter's last: the counter
    // then holds the number and the date of the document before.
    void GiveBack(std::string_view number, const NumberHolder& holder) const;

    // The first and the last number that the counter has given after this one, which then cannot go back
    // without leaving a hole; none when it is the last. A number not written as the series writes them is
    // no number of the series.
    struct Numbers {
        std::string first;
        std::string last;
    };
    std::optional<Numbers> GivenAfter(std::string_view number) const;
    bool HasPassed(std::string_view number) const { return GivenAfter(number).has_value(); }

private:
    FiscalSeries(const TableSchema& table, std::string_view kind, std::string_view code, int year)
        : table_(&table), kind_(kind), code_(code), year_(year) {}

    std::unique_ptr<FiscalCounterRecord> Unused() const;
    void ChangeCounter(const std::function<void(FiscalCounterRecord&)>& edit) const;
    void CheckNextDate(const FiscalCounterRecord& counter, const DateValue& date) const;

    const TableSchema* table_;
    std::string_view kind_;
    std::string code_;
    int year_;
};

}  // namespace velonte
