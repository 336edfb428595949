/*
 * Cleans, measures, cuts and splits UTF-8 text by looking at its bytes, without decoding code
 * points. WellFormed checks the encoding, one SequenceLength at a time, while CharacterCount and
 * FirstCharacters take well-formed input for granted and just pass over continuation bytes.
 * FirstCharacters, Trim and Split return views into the caller's text, which has to outlive them.
 */
#include "host/values/text.h"

#include <algorithm>

namespace velonte {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

// The bytes of the character that the text starts with, or 0 when it starts with none.
std::size_t SequenceLength(std::string_view text) {
    // Needs a text that is not empty, which the loop in WellFormed ensures.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead == 0 ? 0 : 1;
    // 0x80 to 0xBF cannot start a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // leads above 0xF4 lie beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length || !std::ranges::all_of(text.substr(1, length - 1), IsContinuation)) return 0;
    const auto second = static_cast<unsigned char>(text[1]);
    // A second byte below these bounds means that fewer bytes would do: E0 80 AF is an overlong
    // slash.
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    // ED A0 is where the surrogates start, and F4 90 is the first step past U+10FFFF.
    const bool notACharacter = (lead == 0xED && second > 0x9F) || (lead == 0xF4 && second > 0x8F);
    return overlong || notACharacter ? 0 : length;
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, IsContinuation));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    if (text.size() <= count) return text;
    for (std::size_t end = 0; end < text.size(); ++end) {
        // The count goes down only at the first byte of a character: "Sì!" cut to 2 ends at byte
        // 3, before the "!".
        if (!IsContinuation(text[end]) && count-- == 0) return text.substr(0, end);
    }
    return text;
}

bool IsPlainText(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte > 0 && byte < 0x80; });
}

std::string WellFormed(std::string_view text) {
    if (IsPlainText(text)) return std::string(text);
    std::string kept;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        kept += text.substr(0, length);
        // A bad byte is skipped alone and reading resumes at the very next one, so C3 28 loses the
        // C3 and keeps "(". The minimum of 1 also keeps the loop from standing still.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return kept;
}

std::string UpperCase(std::string_view text) {
    constexpr unsigned char LatinLead = 0xC3;
    constexpr unsigned char DivisionSign = 0xB7;
    std::string upper(text);
    unsigned char previous = 0;
    for (char& character : upper) {
        const auto byte = static_cast<unsigned char>(character);
        // à is C3 A0 and À is C3 80, as far apart as a and A. The division sign is no letter, and
        // ÿ (C3 BF) stays out because its capital is not 32 below it.
        const bool accented = previous == LatinLead && byte >= 0xA0 && byte <= 0xBE && byte != DivisionSign;
        if (accented || (byte >= 'a' && byte <= 'z')) character = static_cast<char>(byte - ('a' - 'A'));
        previous = byte;
    }
    return upper;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return UpperCase(left) == UpperCase(right);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Gives one piece more than there are separators: "a;;b" split at ";" is "a", "" and "b", and an
// empty text is one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Comparing addresses finds the first piece, so an empty or repeated piece further on
        // still gets its separator.
        if (&piece != pieces.data()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string PadWithZeros(std::string_view digits, std::size_t width) {
    // The minimum keeps the unsigned subtraction from wrapping when the digits are longer than the
    // width.
    return std::string(width - std::min(width, digits.size()), '0').append(digits);
}

}  // namespace velonte
