/*
 * Numbers the documents of a receipt book or VAT register, one counter row for each code and year.
 * A series object holds only its table, wording, code and year, so each operation reads the
 * counter afresh. Take, PassUsedNumbers and GiveBack change it through ChangeCounter, which reads,
 * edits and writes within one Transaction; Propose and GivenAfter only read. Numbers are compared
 * as the text that NumberText writes, so the suffix counts as much as the digits.
 */
#include "host/erp/fiscal_counters.h"

#include <charconv>

#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {

void FiscalCounterRecord::Describe(Columns& columns) {
    columns.Key("Code", Code, CodeLength).Code();
    columns.Key("Year", Year);
    columns.Stored("Suffix", Suffix, CodeLength);
    columns.Stored("LastDate", LastDate);
    columns.Stored("LastNumber", LastNumber);
}

// A series goes with its receipt book or register, as the form that keeps one shows it.
void ReceiptBookNumberRecord::Describe(Columns& columns) {
    FiscalCounterRecord::Describe(columns);
    columns.BelongsTo<ReceiptBookRecord>(Code);
    columns.Caption("numerazioni dei bollettari");
}

void VatRegisterNumberRecord::Describe(Columns& columns) {
    FiscalCounterRecord::Describe(columns);
    columns.BelongsTo<VatRegisterRecord>(Code);
    columns.Caption("numerazioni dei registri IVA");
}

// With suffix "/A", 42 becomes "000042/A". The cut at ten characters falls on the end: 1234567
// with "/ABC" becomes "1234567/AB".
std::string FiscalCounterRecord::NumberText(int number) const {
    constexpr std::size_t Digits = 6;
    const std::string text = PadWithZeros(std::to_string(number), Digits) + Suffix.Get();
    return std::string(FirstCharacters(text, FiscalNumberLength));
}

// The series keeps the kind as a view, so the word given here must outlive it, as a literal does.
FiscalSeries FiscalSeries::OfReceiptBook(std::string_view code, int year) {
    return {SchemaOf<ReceiptBookNumberRecord>(), "bollettario", code, year};
}

FiscalSeries FiscalSeries::OfVatRegister(std::string_view code, int year) {
    return {SchemaOf<VatRegisterNumberRecord>(), "registro IVA", code, year};
}

std::string FiscalSeries::Caption() const { return HostFormatText("%s %s del %s", kind_, code_, year_); }

// The record type is known only through the table, and the cast holds because both factories name
// a table of a FiscalCounterRecord. The result has its key and is otherwise blank, which is also
// how a series without a row reads.
std::unique_ptr<FiscalCounterRecord> FiscalSeries::Unused() const {
    std::unique_ptr<FiscalCounterRecord> counter(
        static_cast<FiscalCounterRecord*>(table_->create().release()));
    SetKey(*counter, {code_, year_});
    return counter;
}

// A counter that is back where every series starts loses its row.
void FiscalSeries::ChangeCounter(const std::function<void(FiscalCounterRecord&)>& edit) const {
    // Reading inside the transaction ties the edit to the row it rewrites. An edit that throws
    // leaves before anything is written.
    Transaction transaction;
    transaction.Begin();
    const auto counter = Unused();
    const bool hasRow = Read(*counter);
    // The copy tells whether the edit changed anything, and gives Update the values that were
    // read.
    const auto asRead = counter->Clone();
    edit(*counter);
    if (!counter->Holds(*asRead)) {
        if (!hasRow) {
            Insert(*counter);
        } else if (counter->Holds(*Unused())) {
            Delete(*counter);
        } else {
            Update(*counter, *asRead);
        }
    }
    transaction.Commit();
}

std::string FiscalSeries::Propose() const {
    const auto counter = Unused();
    // With no row the counter stays at 0, so the first proposal is 000001 and the suffix. The
    // increment touches only this local copy.
    std::ignore = Read(*counter);
    return counter->NumberText(counter->LastNumber += 1);
}

std::string FiscalSeries::Take(const DateValue& date) const {
    std::string number;
    ChangeCounter([&](FiscalCounterRecord& counter) {
        // The check comes before the increment, since it compares with the last date and its
        // message quotes the last number.
        CheckNextDate(counter, date);
        number = counter.NumberText(counter.LastNumber += 1);
        counter.LastDate = date;
    });
    return number;
}

void FiscalSeries::CheckNextDate(const DateValue& date) const {
    const auto counter = Unused();
    std::ignore = Read(*counter);
    CheckNextDate(*counter, date);
}

// A counter whose last date is blank has nothing to keep the next one after.
void FiscalSeries::CheckNextDate(const FiscalCounterRecord& counter, const DateValue& date) const {
    if (date.Year() != year_) {
        throw Error(
            HostFormatText("Un documento del %s non può avere un numero del %s: la sua data non è di "
                           "quell'anno.",
                           date, Caption()));
    }
    // An equal date passes: after a document of 10 March, another of 10 March is accepted and one
    // of 9 March is refused.
    if (date < counter.LastDate) {
        throw Error(
            HostFormatText("Un documento del %s non può avere un numero del %s: l'ultimo, %s, è del %s.",
                           date, Caption(), counter.NumberText(counter.LastNumber), counter.LastDate));
    }
}

void FiscalSeries::PassUsedNumbers(const NumberHolder& holder) const {
    ChangeCounter([&](FiscalCounterRecord& counter) {
        // Stops at the first number without a document. From 7, with documents at 8, 9 and 11, the
        // counter ends at 9. If a date is refused on the way, none of the steps is stored.
        while (const auto date = holder(counter.NumberText(counter.LastNumber + 1))) {
            CheckNextDate(counter, *date);
            counter.LastNumber += 1;
            counter.LastDate = *date;
        }
    });
}

void FiscalSeries::GiveBack(std::string_view number, const NumberHolder& holder) const {
    ChangeCounter([&](FiscalCounterRecord& counter) {
        // Any number but the last leaves the counter as it was, and ChangeCounter then writes
        // nothing.
        if (counter.LastNumber <= 0 || counter.NumberText(counter.LastNumber) != number) return;
        counter.LastNumber += -1;
        // Giving back 43 leaves 42 with the date of its document, or a blank date if no document
        // has 42.
        counter.LastDate = holder(counter.NumberText(counter.LastNumber)).value_or(DateValue());
    });
}

std::optional<FiscalSeries::Numbers> FiscalSeries::GivenAfter(std::string_view number) const {
    int position = 0;
    const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), position);
    if (failure != std::errc() || end == number.data()) return std::nullopt;
    const auto counter = Unused();
    std::ignore = Read(*counter);
    // Parsing stops at the suffix, so the number is written again and compared: "42/A" also parses
    // as 42 but is not "000042/A". With the counter at 45, "000042/A" yields 000043/A and
    // 000045/A.
    if (counter->NumberText(position) != number || counter->LastNumber <= position) return std::nullopt;
    return Numbers{counter->NumberText(position + 1), counter->NumberText(counter->LastNumber)};
}

}  // namespace velonte
