#include "host/database/row_spool.h"

#include <algorithm>
#include <cstring>

namespace velonte {
namespace {

constexpr std::size_t PageBytes = std::size_t{1} << 20;

enum class Mark : char { Null, Whole, Number, Text };

template <class Plain>
void Put(std::string& bytes, Plain value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class Plain>
Plain Take(const char*& bytes) {
    Plain value;
    std::memcpy(&value, bytes, sizeof value);
    bytes += sizeof value;
    return value;
}

void PutCell(std::string& bytes, const Cell& cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) {
        Put(bytes, Mark::Whole);
        Put(bytes, *whole);
    } else if (const auto* number = std::get_if<double>(&cell)) {
        Put(bytes, Mark::Number);
        Put(bytes, *number);
    } else if (const auto* text = std::get_if<std::string_view>(&cell)) {
        Put(bytes, Mark::Text);
        Put(bytes, static_cast<std::uint32_t>(text->size()));
        bytes += *text;
    } else {
        Put(bytes, Mark::Null);
    }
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
    starts_.push_back(static_cast<std::uint32_t>(buffer_.size()));
    cells_.resize(row.size());
    for (const Cell& cell : row) PutCell(buffer_, cell);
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
    bufferFirstRow_ = Size();
}

void RowSpool::Load(std::size_t row) {
    if (bufferFirstRow_ < Size()) Spill();
    const Page& page = *std::prev(std::ranges::upper_bound(pages_, row, {}, &Page::firstRow));
    if (&page == loaded_) return;
    loaded_ = nullptr;
    buffer_.resize(page.bytes);
    Require(std::fseek(file_.get(), page.position, SEEK_SET) == 0);
    Require(std::fread(buffer_.data(), page.bytes, 1, file_.get()) == 1);
    loaded_ = &page;
}

}  // namespace velonte
