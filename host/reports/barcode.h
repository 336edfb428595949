#pragma once

#include <string>

namespace velonte {

// The text in Code 128 with its quiet zones, as the data: URL of a PNG that may be stretched to any
// height. Throws Error for a text that cannot be encoded.
std::string BarcodeImageUrl(const std::string& text);

}  // namespace velonte
