#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace velonte {

enum class DataType { String, Integer, Long, Double, Money, Quantity, Percent, Date, Bool, Enum };

// A value as the database holds it: a yes/no is 0 or 1, an enumeration its packed value, a date its
// ISO text, and the empty date nothing at all. The text belongs to whoever handed the cell out.
using Cell = std::variant<std::monostate, std::int64_t, double, std::string_view>;

// The content of one field, with the states that a form gives it.
//
// Assigning one value to another copies the content alone: the field keeps its own length and states.
class DataValue {
public:
    virtual ~DataValue() = default;

    virtual DataType GetDataType() const = 0;
    virtual std::unique_ptr<DataValue> Clone() const = 0;

    // Empty text, zero, no, or the empty date. An enumeration always holds an item.
    virtual bool IsBlank() const = 0;
    virtual void Clear() = 0;

    // The text that a clerk reads.
    virtual std::string FormatText() const = 0;

    // Takes a text that a clerk typed. What the kind cannot hold gives false and changes nothing.
    [[nodiscard]] virtual bool ParseText(std::string_view text) = 0;

    // The cell is good until the value next changes.
    virtual Cell ToCell() const = 0;
    virtual void FromCell(const Cell& cell) = 0;

    void Assign(const DataValue& other) { FromCell(other.ToCell()); }

    // Exactly the same content, with no tolerance.
    bool Holds(const DataValue& other) const { return ToCell() == other.ToCell(); }

    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly = true) { readOnly_ = readOnly; }

    // A form can be searched by its findable fields.
    bool IsFindable() const { return findable_; }
    void SetFindable(bool findable = true) { findable_ = findable; }

protected:
    DataValue() = default;
    DataValue(const DataValue&) = default;
    DataValue& operator=(const DataValue&) { return *this; }

private:
    bool readOnly_ = false;
    bool findable_ = false;
};

template <class... Values>
void SetReadOnly(bool readOnly, Values&... values) {
    (values.SetReadOnly(readOnly), ...);
}

template <class... Values>
void SetFindable(Values&... values) {
    (values.SetFindable(), ...);
}

template <class... Values>
void Clear(Values&... values) {
    (values.Clear(), ...);
}

}  // namespace velonte
