/*
 * Turns a text into a Code 128 picture that an HTML page can hold inline. The text goes through
 * zint to a bitmap, through libpng to a PNG in memory, and through Base64 into the URL, with no
 * file written. A failure in either library ends in the same Error.
 */
#include "host/reports/barcode.h"

#include <png.h>
#include <zint.h>

#include <memory>

#include "host/values/error.h"
#include "host/values/format.h"

namespace velonte {
namespace {

constexpr int QuietModules = 10;
// Eight pixels to the narrowest bar, so that smoothing on the way to paper does not blur it.
constexpr float Scale = 4;
constexpr float HeightInModules = 4;

[[noreturn]] void FailToEncode(const std::string& text) {
    throw Error(HostFormatText("impossibile stampare \"%s\" come codice a barre.", text));
}

std::string BarcodePng(const std::string& text) {
    // The symbol owns the bitmap, so it must live until the PNG is written; the deleter also frees
    // it when an Error is thrown.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = QuietModules;
    symbol->scale = Scale;
    symbol->height = HeightInModules;
    const auto* characters = reinterpret_cast<const unsigned char*>(text.c_str());
    // Codes below ZINT_ERROR are warnings, and the picture is still used. A length of 0 makes zint
    // read up to the terminating null.
    if (ZBarcode_Encode_and_Buffer(symbol.get(), characters, 0, 0) >= ZINT_ERROR) FailToEncode(text);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(symbol->bitmap_width),
                    .height = static_cast<png_uint_32>(symbol->bitmap_height),
                    .format = PNG_FORMAT_RGB};
    // This is an upper bound for the buffer. The write puts the real length in size, and the
    // resize below cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, symbol->bitmap, 0, nullptr))
        FailToEncode(text);
    png.resize(size);
    return png;
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? group[i] & 0xFF : 0);
        // A group of n bytes gives n + 1 digits, and "=" fills up to four. The single byte "M"
        // (0x4D) makes bits 0x4D0000, whose first two digits are 19 and 16: "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? Digits[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

}  // namespace

std::string BarcodeImageUrl(const std::string& text) {
    return "data:image/png;base64," + Base64(BarcodePng(text));
}

}  // namespace velonte
