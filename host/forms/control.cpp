/*
 * Turns a value into text, and what the clerk types into a stored value. Type parses into a copy,
 * validates it and, if it differs from the value held, hands it to Store inside the page's
 * Perform. Store assigns it, clears the automatic flag, looks up the code and only then notifies
 * the page. A refusal comes back as text before anything is stored, while a failure inside Store
 * undoes the change and is thrown on. While the page is finding, the text becomes a criterion
 * instead.
 */
#include "host/forms/control.h"

#include <algorithm>

#include "host/forms/bindings.h"
#include "host/forms/form_page.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr int UnitPriceDecimals = 5;
constexpr std::size_t DocumentNumberDigits = 6;
constexpr int EarliestYear = 1900;
constexpr int LatestYear = 2199;

// Completes the sentence "... non è ..." in Type, so each phrase brings its own article.
std::string_view Expected(DataType type) {
    switch (type) {
        case DataType::Integer:
            return "un numero intero tra -32768 e 32767";
        case DataType::Long:
            return "un numero intero tra -2147483648 e 2147483647";
        case DataType::Date:
            return "una data valida";
        case DataType::Bool:
        case DataType::Enum:
            return "una delle scelte possibili";
        default:
            return "un numero valido";
    }
}

}  // namespace

bool Control::AcceptsInput() const { return page_.IsCommandEnabled(id_); }

BoundControl& BoundControl::SetLink(HotKeyLink* link) {
    link_ = link;
    return *this;
}

BoundControl& BoundControl::KeepUnknownCodes() {
    keepsUnknownCodes_ = true;
    return *this;
}

BoundControl& BoundControl::AttachCurrencyContext(const AmountFormat& currency) {
    currency_ = &currency;
    return *this;
}

BoundControl& BoundControl::AsUnitPrice() {
    isUnitPrice_ = true;
    return *this;
}

BoundControl& BoundControl::AsDocumentNumber() {
    isDocumentNumber_ = true;
    return *this;
}

BoundControl& BoundControl::BindAutoFlag(BoolValue& flag) {
    autoFlag_ = &flag;
    return *this;
}

BoundControl& BoundControl::SetDefaultButton(int button) {
    defaultButton_ = button;
    return *this;
}

NumberFormat BoundControl::FormatOf(const DoubleValue& number) const {
    NumberFormat format = number.DefaultFormat();
    // The currency comes first because it overwrites both limits. With 2 decimals, a unit price
    // then ends up with at least 2 and at most 5.
    if (currency_) format.leastDecimals = format.mostDecimals = currency_->Decimals();
    if (isUnitPrice_) format.mostDecimals = std::max(format.mostDecimals, UnitPriceDecimals);
    return format;
}

std::string BoundControl::TextOf(const DataValue& value) const {
    const auto* number = dynamic_cast<const DoubleValue*>(&value);
    return number ? FormatNumber(*number, FormatOf(*number)) : value.FormatText();
}

std::string BoundControl::EditText() const {
    std::string text = Text();
    if (dynamic_cast<const DoubleValue*>(&Value())) std::erase(text, '.');
    return text;
}

bool BoundControl::IsUnknownCode() const {
    // Until the link has been asked for this very value, the code does not count as unknown.
    return link_ && !Value().IsBlank() && link_->WasAskedFor(Value()) && !link_->Found();
}

bool BoundControl::AcceptsInput() const { return Kind() != ItemKind::Static && Page().AcceptsInput(Value()); }

Refusal BoundControl::Validate(DataValue& typed) {
    if (auto* number = dynamic_cast<DoubleValue*>(&typed)) {
        *number = RoundDecimals(*number, FormatOf(*number).mostDecimals);
    } else if (auto* text = dynamic_cast<StringValue*>(&typed); text && isDocumentNumber_) {
        const std::string_view digits = Trim(*text);
        // Only pure digits are padded: "42" becomes "000042", while "A12" stays as typed.
        if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
            *text = digits.empty() ? "" : PadWithZeros(digits, DocumentNumberDigits);
        }
    } else if (const auto* date = dynamic_cast<DateValue*>(&typed)) {
        if (date->Year() < EarliestYear || date->Year() > LatestYear) {
            return HostFormatText("La data deve essere compresa tra il %s e il %s.", EarliestYear,
                                  LatestYear);
        }
    }
    return std::nullopt;
}

Refusal BoundControl::Type(std::string_view text) {
    if (!IsUsable()) return "Il campo non è modificabile.";
    // Working on a copy leaves the value untouched by a failed parse or a refusal.
    const auto typed = Value().Clone();
    if (!typed->ParseText(text)) {
        return HostFormatText("'%s' non è %s.", WellFormed(FirstCharacters(text, 40)),
                              Expected(typed->GetDataType()));
    }
    // A criterion skips the usual validation. Only a document number is tidied, and by the base
    // rule even where a subclass overrides Validate.
    if (Page().IsFinding()) {
        try {
            (void)RefuseControlCharacters(text);
        } catch (const Error& error) {
            return error.what();
        }
        // A document number is sought as it is stored, padded.
        if (isDocumentNumber_ && !typed->IsBlank()) (void)BoundControl::Validate(*typed);
        Page().SetCriterion(Value(), *typed);
        return std::nullopt;
    }
    // Retyping the value held does not reach Store from here. Without a link nothing happens at
    // all, so an automatic flag stays set.
    if (typed->Holds(Value())) {
        LookUpAgain();
        return std::nullopt;
    }
    try {
        if (!typed->IsBlank()) {
            if (Refusal refusal = Validate(*typed)) return refusal;
        }
    } catch (const Error& error) {
        return error.what();
    }
    // Compared again because Validate may have changed the copy: with 2 decimals, 1.239 typed over
    // 1.24 rounds to the same amount and sets nothing off.
    if (!typed->Holds(Value())) Page().Perform([&] { Store(*typed); });
    return std::nullopt;
}

// What the typing sets off is done whole or not at all: a lookup or a rule that fails, as when the server
// is away, leaves the form as it was, and the code typed is not kept without what follows from it.
void BoundControl::Store(const DataValue& typed) {
    DataValue& value = Value();
    const auto previous = value.Clone();
    const bool wasAutomatic = autoFlag_ && *autoFlag_;
    // Made before the first assignment, so that it holds the state to go back to.
    const std::function<void()> restore = Page().MakeCheckpoint();
    try {
        value.Assign(typed);
        if (autoFlag_) *autoFlag_ = false;
        if (link_) link_->LookUpValue(value);
        // Comes last, so that the handlers find the new value, the cleared flag and the finished
        // lookup.
        Page().NotifyTyped(Id(), *previous);
    } catch (...) {
        // Putting the rows back makes them anew, so a cell is found again in its row.
        restore();
        DataValue& restored = Value();
        restored.Assign(*previous);
        if (autoFlag_) *autoFlag_ = wasAutomatic;
        try {
            if (link_) link_->LookUpValue(restored);
        } catch (const Error&) {
            // What the code names shows again with the next lookup that the server answers.
        }
        // The lookup's own error has been dealt with above, so this passes on the failure that
        // started the undoing.
        throw;
    }
}

void BoundControl::LookUpAgain() {
    if (!link_ || Value().IsBlank() || !IsUsable()) return;
    Page().Perform([&] {
        // A code not known to be missing is just looked up again, without notifying the page. A
        // missing one goes through Store only once the table has it, so that the handlers run
        // then.
        if (!IsUnknownCode()) return (void)link_->LookUpValue(Value());
        if (link_->Names(Value())) Store(*Value().Clone());
    });
}

void BoundControl::SwitchAutoFlag(bool automatic) {
    if (!autoFlag_ || !IsUsable() || *autoFlag_ == automatic) return;
    *autoFlag_ = automatic;
    // Only the flag has changed, so the value is passed as its own previous one.
    Page().Perform([&] { Page().NotifyTyped(Id(), *Value().Clone()); });
}

Refusal CStrCombo::Validate(DataValue& typed) {
    auto& text = dynamic_cast<StringValue&>(typed);
    text = Trim(text);
    if (text.IsBlank()) return std::nullopt;
    // Runs before the search, so an override can still set the items for this text.
    OnEditTextChanged(text);
    StringValue listed = text;
    // Exact spelling is tried over the whole list first: with "Kg" and "KG" listed, "KG" finds
    // itself and "kg" takes "Kg", the earlier one. The + makes the lambda a plain function
    // pointer, so that both comparisons fit in one list.
    for (const auto same :
         {+[](std::string_view a, std::string_view b) { return a == b; }, &EqualsIgnoringCase}) {
        for (const std::string& item : items_) {
            if (!same(listed = item, text)) continue;
            text = listed;
            return std::nullopt;
        }
    }
    return HostFormatText("'%s' non è nell'elenco.", text);
}

}  // namespace velonte
