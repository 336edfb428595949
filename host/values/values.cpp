/*
 * Moves values between typed text, database cells and their own storage. Typed text enters through
 * ParseText, which returns false and leaves the value as it was when the text cannot be taken.
 * Cells enter through FromCell, where a cell of an unexpected kind counts as zero or as empty.
 * Assignment to whole numbers and doubles throws Error for what does not fit, so their FromCell,
 * which assigns, can throw as well.
 */
#include "host/values/values.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "host/values/error.h"
#include "host/values/text.h"

namespace velonte {
namespace {

std::int64_t WholeOf(const Cell& cell) {
    const auto* whole = std::get_if<std::int64_t>(&cell);
    return whole ? *whole : 0;
}

// The view borrows the characters behind the cell, so callers copy what they keep.
std::string_view TextOf(const Cell& cell) {
    const auto* text = std::get_if<std::string_view>(&cell);
    return text ? *text : "";
}

// An emptied numeric field is zero.
std::string_view ZeroIfBlank(std::string_view text) { return Trim(text).empty() ? "0" : text; }

}  // namespace

// Plain ASCII is stored without an intermediate copy. Otherwise the cleaned string is a temporary
// that lives until Store has returned, long enough for its view.
StringValue& StringValue::operator=(std::string_view text) {
    IsPlainText(text) ? Store(text) : Store(WellFormed(text));
    return *this;
}

// Copies the text alone, cut to this value's own length; the other's length and code mark are not
// taken over.
StringValue& StringValue::operator=(const StringValue& other) {
    Store(other.text_);
    return *this;
}

void StringValue::Store(std::string_view text) {
    // Cutting comes before the comparison below, so an overlong text whose beginning is already
    // held causes no new assignment.
    if (length_ != 0) text = FirstCharacters(text, length_);
    // A field read again mostly holds what it held, an empty text above all.
    if (std::string_view(text_) != text) text_.assign(text);
}

std::unique_ptr<DataValue> StringValue::Clone() const { return std::make_unique<StringValue>(*this); }

// Succeeds with any text, since one that is too long is cut rather than refused. Only codes lose
// their outer blanks: " ab1 " becomes "AB1".
bool StringValue::ParseText(std::string_view text) {
    *this = codeMark_ ? UpperCase(Trim(text)) : std::string(text);
    return true;
}

// Goes straight to Store, so a cell's text is cut to the length but not passed through WellFormed.
void StringValue::FromCell(const Cell& cell) { Store(TextOf(cell)); }

template <std::signed_integral Storage>
WholeValue<Storage>& WholeValue<Storage>::operator=(std::int64_t number) {
    // Checked before the narrowing cast, so a 16-bit value takes 32767, throws on 32768 and then
    // still holds its former number.
    if (!std::in_range<Storage>(number)) {
        throw Error("Il numero " + std::to_string(number) + " è troppo grande per il suo campo.");
    }
    number_ = static_cast<Storage>(number);
    return *this;
}

template <std::signed_integral Storage>
std::unique_ptr<DataValue> WholeValue<Storage>::Clone() const {
    return std::make_unique<WholeValue>(*this);
}

template <std::signed_integral Storage>
std::string WholeValue<Storage>::FormatText() const {
    return std::to_string(number_);
}

template <std::signed_integral Storage>
bool WholeValue<Storage>::ParseText(std::string_view text) {
    const auto number = ParseInteger(ZeroIfBlank(text));
    // The range is tested here so that a typed number that is too large comes back as false
    // instead of as an Error from the assignment.
    if (!number || !std::in_range<Storage>(*number)) return false;
    *this = *number;
    return true;
}

template <std::signed_integral Storage>
void WholeValue<Storage>::FromCell(const Cell& cell) {
    *this = WholeOf(cell);
}

// The member templates are defined in this file, so a further width needs a line here and an
// extern one in the header.
template class WholeValue<std::int16_t>;
template class WholeValue<std::int32_t>;

DoubleValue& DoubleValue::operator=(double number) {
    if (!std::isfinite(number)) throw Error("Il calcolo dà un valore troppo grande per il suo campo.");
    number_ = number;
    return *this;
}

NumberFormat DoubleValue::DefaultFormat() const {
    // GetDataType is virtual, so a MoneyValue gets exactly two decimals and the other kinds two to
    // four.
    return {.leastDecimals = 2, .mostDecimals = GetDataType() == DataType::Money ? 2 : 4};
}

std::unique_ptr<DataValue> DoubleValue::Clone() const { return std::make_unique<DoubleValue>(*this); }

bool DoubleValue::ParseText(std::string_view text) {
    const auto number = ParseNumber(ZeroIfBlank(text));
    if (number) number_ = *number;
    return number.has_value();
}

void DoubleValue::FromCell(const Cell& cell) {
    // A whole number in the cell serves too: 5 becomes 5.0. Text or an empty cell becomes 0.
    const auto* number = std::get_if<double>(&cell);
    *this = number ? *number : static_cast<double>(WholeOf(cell));
}

std::unique_ptr<DataValue> BoolValue::Clone() const { return std::make_unique<BoolValue>(*this); }

bool BoolValue::ParseText(std::string_view text) {
    // Blank text means false. Other text is compared untrimmed, so " 1" is refused.
    text = ZeroIfBlank(text);
    if (text != "0" && text != "1") return false;
    flag_ = text == "1";
    return true;
}

void BoolValue::FromCell(const Cell& cell) { flag_ = WholeOf(cell) != 0; }

DateValue& DateValue::operator=(Date date) {
    // The way through the ISO text keeps a single stored form; FromCell copies the characters, so
    // the formatted text need not outlast the call.
    FromCell(FormatIsoDate(date));
    return *this;
}

int DateValue::Year() const {
    const auto date = Get();
    return date ? YearOf(*date) : 0;
}

std::unique_ptr<DataValue> DateValue::Clone() const { return std::make_unique<DateValue>(*this); }

// Lists show dates by the hundred. The stored text of a date has its digits already, as they are shown:
// 2005-03-15 is 15/03/2005.
std::string DateValue::FormatText() const {
    // Besides the empty date this catches ten stored characters that do not parse as a date.
    if (!Get()) return "";
    std::string text = "00/00/0000";
    std::ranges::copy(iso_.begin() + 8, iso_.end(), text.begin());
    std::ranges::copy(iso_.begin() + 5, iso_.begin() + 7, text.begin() + 3);
    std::ranges::copy(iso_.begin(), iso_.begin() + 4, text.begin() + 6);
    return text;
}

bool DateValue::ParseText(std::string_view text) {
    if (Trim(text).empty()) {
        Clear();
        return true;
    }
    const auto date = ParseDate(text);
    if (date) *this = *date;
    return date.has_value();
}

void DateValue::FromCell(const Cell& cell) {
    const std::string_view iso = TextOf(cell);
    // Just the length decides here; whether the ten characters make a date is settled when Get
    // parses them.
    if (iso.size() == iso_.size()) {
        std::ranges::copy(iso, iso_.begin());
    } else {
        Clear();
    }
}

// The enumeration is kept by address and must outlive the value and its clones.
EnumValue::EnumValue(const Enumeration& enumeration, int initialItem)
    : item_(static_cast<std::uint16_t>(initialItem)), initialItem_(item_), enumeration_(&enumeration) {}

// The clone of an EnumOf is a plain EnumValue with the same item, initial item and list, so it
// formats and stores alike but is not an EnumOf.
std::unique_ptr<DataValue> EnumValue::Clone() const { return std::make_unique<EnumValue>(*this); }

std::string EnumValue::FormatText() const {
    // An item that the list does not have is shown as its number.
    const auto item = std::ranges::find(enumeration_->items, Item(), &Enumeration::Item::number);
    return item == enumeration_->items.end() ? std::to_string(item_) : std::string(item->text);
}

bool EnumValue::ParseText(std::string_view text) {
    const auto number = ParseInteger(text);
    const auto& items = enumeration_->items;
    // Looked up before SetItem narrows it to 16 bits, so 65537 is not mistaken for item 1.
    if (!number || std::ranges::find(items, *number, &Enumeration::Item::number) == items.end()) return false;
    SetItem(static_cast<int>(*number));
    return true;
}

// The cast keeps the low 16 bits, which drops the tag: 196610 is 3 * 65536 + 2 and gives item 2. A
// cell without a whole number gives item 0, not the initial one.
void EnumValue::FromCell(const Cell& cell) { item_ = static_cast<std::uint16_t>(WholeOf(cell)); }

std::ostream& operator<<(std::ostream& stream, const DataValue& value) {
    return stream << value.FormatText();
}

}  // namespace velonte
