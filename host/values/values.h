/*
 * Defines the concrete values behind the DataValue interface: text, whole numbers, doubles and
 * their kinds, flags, dates and enumerated choices. Code that knows the type uses assignment, Get
 * and the implicit conversions; code that knows just DataValue uses the overrides, with FormatText
 * and ParseText facing the user and ToCell and FromCell facing storage. There is no separate null
 * state: IsBlank reads it from the content, such as zero or an empty text, and Clear returns to
 * the starting content. Cells made from texts and dates borrow the value's memory, so they must be
 * used before it changes or goes away.
 */
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <iosfwd>
#include <optional>
#include <vector>

#include "host/values/data_value.h"
#include "host/values/dates.h"
#include "host/values/numbers.h"

// The kinds of value. Each converts to and from its plain counterpart, so rules need not know them.
namespace velonte {

// Text that carries its own rules, a length and a code mark. They belong to the field rather than
// to the text, so Clear and assignment leave them in place.
class StringValue final : public DataValue {
public:
    StringValue() = default;
    explicit StringValue(std::string_view text) { *this = text; }
    // Unlike assignment, construction copies the length and the code mark too; Clone depends on
    // this.
    StringValue(const StringValue&) = default;

    // A text that does not fit is cut.
    StringValue& operator=(std::string_view text);
    StringValue& operator=(const StringValue& other);

    const std::string& Get() const { return text_; }
    // The view is good until the text next changes.
    operator std::string_view() const { return text_; }
    bool operator==(const StringValue& other) const { return text_ == other.text_; }
    bool operator==(std::string_view text) const { return text_ == text; }

    // In characters; 0 for no limit.
    int Length() const { return length_; }
    // Does not cut the text already held; the limit works from the next store on. It is kept in 16
    // bits, so it must lie between 0 and 65535.
    void SetLength(int length) { length_ = static_cast<std::uint16_t>(length); }

    // What is typed into a code comes out in upper case.
    void SetCodeMark(bool codeMark = true) { codeMark_ = codeMark; }
    bool HasCodeMark() const { return codeMark_; }

    DataType GetDataType() const override { return DataType::String; }
    std::unique_ptr<DataValue> Clone() const override;
    // A text of spaces is not blank, since nothing is trimmed here.
    bool IsBlank() const override { return text_.empty(); }
    void Clear() override { text_.clear(); }
    std::string FormatText() const override { return text_; }
    bool ParseText(std::string_view text) override;
    // The cell points into text_ and holds no copy.
    Cell ToCell() const override { return std::string_view(text_); }
    void FromCell(const Cell& cell) override;

private:
    // Each way of setting a text ends here, where the length is applied. It does not check the
    // encoding, so callers with outside text clean it first.
    void Store(std::string_view text);

    bool codeMark_ = false;
    std::uint16_t length_ = 0;
    std::string text_;
};

// A number that does not fit never wraps round: assigning it throws Error.
template <std::signed_integral Storage>
class WholeValue final : public DataValue {
public:
    WholeValue() = default;
    explicit WholeValue(std::int64_t number) { *this = number; }

    WholeValue& operator=(std::int64_t number);
    // The sum is worked out in 64 bits before the assignment checks it: 32000 + 1000 in a 16-bit
    // value is seen as 33000 and throws.
    WholeValue& operator+=(std::int64_t number) { return *this = number_ + number; }

    int Get() const { return number_; }
    operator int() const { return number_; }

    DataType GetDataType() const override {
        // The storage width decides the kind: two bytes are Integer, otherwise Long.
        return sizeof(Storage) == 2 ? DataType::Integer : DataType::Long;
    }
    std::unique_ptr<DataValue> Clone() const override;
    // Zero and "not filled in" are the same thing for a number.
    bool IsBlank() const override { return number_ == 0; }
    void Clear() override { number_ = 0; }
    std::string FormatText() const override;
    bool ParseText(std::string_view text) override;
    Cell ToCell() const override { return std::int64_t{number_}; }
    void FromCell(const Cell& cell) override;

private:
    Storage number_ = 0;
};

// Keeps files that include this header from instantiating the members themselves; they link to the
// instantiations in values.cpp.
extern template class WholeValue<std::int16_t>;
extern template class WholeValue<std::int32_t>;
using IntValue = WholeValue<std::int16_t>;
using LongValue = WholeValue<std::int32_t>;

// Lets a DoubleValue be compared directly with an int or a double, within the tolerance, instead
// of through its conversion to double.
template <class T>
concept Arithmetic = std::integral<T> || std::floating_point<T>;

// Compares within Epsilon. Assigning an infinity or a NaN throws Error.
class DoubleValue : public DataValue {
public:
    DoubleValue() = default;
    explicit DoubleValue(double number) { *this = number; }

    DoubleValue& operator=(double number);
    // A sum that overflows to infinity throws and leaves the former number.
    DoubleValue& operator+=(double number) { return *this = number_ + number; }

    double Get() const { return number_; }
    operator double() const { return number_; }

    template <Arithmetic Number>
    std::partial_ordering operator<=>(Number other) const {
        // The tolerance applies to the difference, whatever the size of the two numbers. Such
        // equality does not carry over: a may equal b and b equal c while a and c differ, so do
        // not use this order for sorted keys.
        const double difference = number_ - static_cast<double>(other);
        return IsZero(difference) ? std::partial_ordering::equivalent : difference <=> 0.0;
    }
    template <Arithmetic Number>
    bool operator==(Number other) const {
        // Written out because a custom <=> does not bring == with it; both use IsZero so that they
        // agree.
        return IsZero(number_ - static_cast<double>(other));
    }
    std::partial_ordering operator<=>(const DoubleValue& other) const { return *this <=> other.number_; }
    bool operator==(const DoubleValue& other) const { return *this == other.number_; }

    // How the kind is shown where no currency has a say.
    NumberFormat DefaultFormat() const;

    DataType GetDataType() const override { return DataType::Double; }
    std::unique_ptr<DataValue> Clone() const override;
    // An amount within the tolerance of zero counts as blank, though its exact number stays
    // stored.
    bool IsBlank() const override { return IsZero(number_); }
    void Clear() override { number_ = 0; }
    // DefaultFormat asks the virtual GetDataType, so the derived kinds share this override and
    // still get their own decimals.
    std::string FormatText() const override { return FormatNumber(number_, DefaultFormat()); }
    bool ParseText(std::string_view text) override;
    Cell ToCell() const override { return number_; }
    void FromCell(const Cell& cell) override;

private:
    double number_ = 0;
};

// Makes each kind a C++ type of its own, while the arithmetic, comparison and storage stay in
// DoubleValue.
template <DataType Kind>
class DoubleKind final : public DoubleValue {
public:
    using DoubleValue::DoubleValue;

    // The assignment operators of this class hide the inherited one, and the constructor from
    // double is explicit, so without this a plain number could not be assigned.
    DoubleKind& operator=(double number) {
        DoubleValue::operator=(number);
        return *this;
    }

    DataType GetDataType() const override { return Kind; }
    // The inherited Clone would return a plain DoubleValue and lose the kind.
    std::unique_ptr<DataValue> Clone() const override { return std::make_unique<DoubleKind>(*this); }
};

using MoneyValue = DoubleKind<DataType::Money>;
using QuantityValue = DoubleKind<DataType::Quantity>;
using PercentValue = DoubleKind<DataType::Percent>;

class BoolValue final : public DataValue {
public:
    BoolValue() = default;
    explicit BoolValue(bool flag) : flag_(flag) {}

    BoolValue& operator=(bool flag) {
        flag_ = flag;
        return *this;
    }

    bool Get() const { return flag_; }
    operator bool() const { return flag_; }

    DataType GetDataType() const override { return DataType::Bool; }
    std::unique_ptr<DataValue> Clone() const override;
    // A flag has no third state, so false counts as blank.
    bool IsBlank() const override { return !flag_; }
    void Clear() override { flag_ = false; }
    // This is for display and does not go back through ParseText.
    std::string FormatText() const override { return flag_ ? "Sì" : "No"; }
    // Takes "1" and "0".
    bool ParseText(std::string_view text) override;
    // Stored as the whole number 0 or 1.
    Cell ToCell() const override { return std::int64_t{flag_}; }
    void FromCell(const Cell& cell) override;

private:
    bool flag_ = false;
};

// The empty date comes before every other.
class DateValue final : public DataValue {
public:
    DateValue() = default;
    explicit DateValue(Date date) { *this = date; }

    DateValue& operator=(Date date);

    // Parses the stored text at each call and gives nothing for the empty date, so keep the result
    // when it is needed more than once.
    std::optional<Date> Get() const { return ParseIsoDate(Iso()); }
    // 0 for the empty date.
    int Year() const;

    // Year, month and day stand in that order with fixed widths, so text order is date order:
    // "2005-03-15" comes before "2005-12-01". The empty text comes before both.
    std::strong_ordering operator<=>(const DateValue& other) const { return Iso() <=> other.Iso(); }
    bool operator==(const DateValue& other) const { return iso_ == other.iso_; }
    // The empty date equals no Date, because an empty optional differs from any value.
    bool operator==(Date date) const { return Get() == date; }

    DataType GetDataType() const override { return DataType::Date; }
    std::unique_ptr<DataValue> Clone() const override;
    bool IsBlank() const override { return iso_[0] == '\0'; }
    void Clear() override { iso_ = {}; }
    std::string FormatText() const override;
    bool ParseText(std::string_view text) override;
    // The empty date becomes a default cell, not a text of no characters.
    Cell ToCell() const override { return IsBlank() ? Cell() : Cell(Iso()); }
    void FromCell(const Cell& cell) override;

private:
    // Without the test for blank the view would hold ten zero bytes instead of nothing.
    std::string_view Iso() const { return {iso_.data(), IsBlank() ? 0 : iso_.size()}; }

    // Exactly the ten characters of YYYY-MM-DD with no terminator, so read it through Iso. A zero
    // first byte marks the empty date.
    std::array<char, 10> iso_{};
};

// A closed list of choices. An item is stored packed with the tag: tag * 65536 + item.
struct Enumeration {
    struct Item {
        // Takes the enumerator itself, so a list can be written with enum names. The text is kept
        // as a view and has to outlive the list, as a literal does.
        template <class Enum>
        Item(Enum item, std::string_view itemText) : number(static_cast<int>(item)), text(itemText) {}

        int number;
        std::string_view text;
    };

    // The tag is widened to 64 bits before the shift. The item must lie between 0 and 65535, or
    // its bits would run into the tag's. Tag 3 with item 2 gives 196610.
    std::int64_t Pack(int item) const { return std::int64_t{tag} << 16 | item; }

    int tag;
    std::vector<Item> items;
};

// An enum becomes storable by declaring `const Enumeration& EnumerationOf(TheEnum)` beside it.
template <class Enum>
concept Enumerated = std::is_enum_v<Enum> && requires(Enum item) {
    // Argument-dependent lookup finds the function in the enum's own namespace, even when it is
    // declared after this header.
    EnumerationOf(item);
};

// Holds an item by number along with its list, so that code without the C++ enum can show, read
// and store it. EnumOf adds the typed face.
class EnumValue : public DataValue {
public:
    EnumValue(const Enumeration& enumeration, int initialItem);

    const Enumeration& GetEnumeration() const { return *enumeration_; }
    int Item() const { return item_; }

    DataType GetDataType() const override { return DataType::Enum; }
    std::unique_ptr<DataValue> Clone() const override;
    // Some item is held at all times, so a choice never counts as empty, not even item 0.
    bool IsBlank() const override { return false; }
    // Goes back to the item given at construction, which need not be 0.
    void Clear() override { item_ = initialItem_; }
    std::string FormatText() const override;
    // Takes the number of an item.
    bool ParseText(std::string_view text) override;
    Cell ToCell() const override { return enumeration_->Pack(item_); }
    void FromCell(const Cell& cell) override;

protected:
    // Does not consult the list; ParseText does so before it calls this, and EnumOf passes an
    // enumerator.
    void SetItem(int item) { item_ = static_cast<std::uint16_t>(item); }

private:
    // Must stay declared before initialItem_, which the constructor initialises from it.
    std::uint16_t item_;
    std::uint16_t initialItem_;
    // Not owned. Being a pointer rather than a reference, it leaves the class assignable.
    const Enumeration* enumeration_;
};

template <Enumerated Enum>
class EnumOf final : public EnumValue {
public:
    // Starts at the enumerator with value 0, which is then also what Clear returns to.
    EnumOf() : EnumOf(Enum{}) {}
    explicit EnumOf(Enum initial) : EnumValue(EnumerationOf(initial), static_cast<int>(initial)) {}
    EnumOf(const EnumOf&) = default;

    EnumOf& operator=(Enum item) {
        SetItem(static_cast<int>(item));
        return *this;
    }
    // Takes over the item alone: this value keeps its own initial item, so a later Clear is not
    // affected by the other's.
    EnumOf& operator=(const EnumOf& other) { return *this = other.Get(); }

    // The cast does not check the list, so a stored number without an enumerator comes out as it
    // is.
    Enum Get() const { return static_cast<Enum>(Item()); }
    operator Enum() const { return Get(); }
};

std::ostream& operator<<(std::ostream& stream, const DataValue& value);

}  // namespace velonte
