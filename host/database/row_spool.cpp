/*
 * Packs rows into a byte buffer and moves it to a temporary file, page by page, as it fills. Add
 * and At use the same buffer: the first At after a spill writes out what is left there, and from
 * then on the buffer holds the page last read. All rows must have the same number of cells,
 * because At unpacks as many as the last added row had.
 */
#include "host/database/row_spool.h"

#include <algorithm>
#include <cstring>

namespace velonte {
namespace {

// A page is closed at the first Add that finds it this full, so it can exceed this by part of a
// row. Each row starts below it, which lets starts_ keep 32-bit offsets.
constexpr std::size_t PageBytes = std::size_t{1} << 20;

enum class Mark : char { Null, Whole, Number, Text };

template <class Plain>
char* Put(char* bytes, Plain value) {
    // Copied bytewise, since a value can start at any address in the buffer.
    std::memcpy(bytes, &value, sizeof value);
    return bytes + sizeof value;
}

template <class Plain>
Plain Take(const char*& bytes) {
    Plain value;
    std::memcpy(&value, bytes, sizeof value);
    bytes += sizeof value;
    return value;
}

// Must agree with what PutCell writes, for Add sizes the buffer by it: "abc" takes 1 + 4 + 3 = 8
// bytes, a whole number 1 + 8 = 9.
std::size_t BytesOf(const Cell& cell) {
    if (const auto* text = std::get_if<std::string_view>(&cell))
        return sizeof(Mark) + sizeof(std::uint32_t) + text->size();
    if (std::holds_alternative<std::int64_t>(cell)) return sizeof(Mark) + sizeof(std::int64_t);
    if (std::holds_alternative<double>(cell)) return sizeof(Mark) + sizeof(double);
    return sizeof(Mark);
}

char* PutCell(char* bytes, const Cell& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return Put(Put(bytes, Mark::Whole), *whole);
    if (const auto* number = std::get_if<double>(&cell)) return Put(Put(bytes, Mark::Number), *number);
    if (const auto* text = std::get_if<std::string_view>(&cell)) {
        bytes = Put(Put(bytes, Mark::Text), static_cast<std::uint32_t>(text->size()));
        if (!text->empty()) std::memcpy(bytes, text->data(), text->size());
        return bytes + text->size();
    }
    return Put(bytes, Mark::Null);
}

Cell TakeCell(const char*& bytes) {
    switch (Take<Mark>(bytes)) {
        case Mark::Whole:
            return Take<std::int64_t>(bytes);
        case Mark::Number:
            return Take<double>(bytes);
        case Mark::Text: {
            const auto size = Take<std::uint32_t>(bytes);
            bytes += size;
            // Points into the buffer, which is why a row is good only until another page is
            // loaded.
            return std::string_view(bytes - size, size);
        }
        default:
            return {};
    }
}

void Require(bool succeeded) {
    if (!succeeded)
        throw SqlException("Impossibile usare un file temporaneo: controllare lo spazio sul disco.");
}

}  // namespace

void RowSpool::Add(Cells row) {
    if (buffer_.size() >= PageBytes) Spill();
    const std::size_t start = buffer_.size();
    starts_.push_back(static_cast<std::uint32_t>(start));
    cells_.resize(row.size());
    // Sized first and written in place: a search list adds hundreds of rows at a time.
    std::size_t bytes = 0;
    for (const Cell& cell : row) bytes += BytesOf(cell);
    buffer_.resize(start + bytes);
    char* end = buffer_.data() + start;
    for (const Cell& cell : row) end = PutCell(end, cell);
}

Cells RowSpool::At(std::size_t row) {
    if (file_) Load(row);
    const char* bytes = buffer_.data() + starts_[row];
    for (Cell& cell : cells_) cell = TakeCell(bytes);
    return cells_;
}

void RowSpool::Spill() {
    if (!file_) file_.reset(std::tmpfile());
    Require(file_ != nullptr);
    pages_.push_back({bufferFirstRow_, std::ftell(file_.get()), buffer_.size()});
    Require(std::fwrite(buffer_.data(), buffer_.size(), 1, file_.get()) == 1);
    buffer_.clear();
    // Add spills before it counts its row, so Size() is that row's number. After the last spill
    // the two are equal, which tells Load that nothing is left to write.
    bufferFirstRow_ = Size();
}

void RowSpool::Load(std::size_t row) {
    if (bufferFirstRow_ < Size()) Spill();
    // The last page that starts at or before the row: with pages from rows 0, 400 and 900, row 650
    // is in the one from 400. The first starts at 0, so there is always one.
    const Page& page = *std::prev(std::ranges::upper_bound(pages_, row, {}, &Page::firstRow));
    if (&page == loaded_) return;
    // Forgotten before the buffer is overwritten, so that after a failed read no later call takes
    // it for the old page.
    loaded_ = nullptr;
    buffer_.resize(page.bytes);
    Require(std::fseek(file_.get(), page.position, SEEK_SET) == 0);
    Require(std::fread(buffer_.data(), page.bytes, 1, file_.get()) == 1);
    loaded_ = &page;
}

}  // namespace velonte
