#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout, and their lengths count characters.
namespace velonte {

std::size_t CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// Drops zero bytes and whatever is not UTF-8, which no database would take.
std::string WellFormed(std::string_view text);
// Plain ASCII without zero bytes, which WellFormed leaves as it is.
bool IsPlainText(std::string_view text);

// Knows the accented letters of Western Europe too.
std::string UpperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Puts zeros in front up to the width. A longer text stays whole.
std::string PadWithZeros(std::string_view digits, std::size_t width);

}  // namespace velonte
