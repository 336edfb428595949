#pragma once

#include <cstdio>
#include <memory>

#include "host/database/connection.h"

namespace velonte {

// The rows that a query gave, to be walked in any order once the last has been added. Only a page of
// them is in memory; the others wait in a temporary file.
class RowSpool {
public:
    void Add(Cells row);
    std::size_t Size() const { return starts_.size(); }

    // The cells are good until the next call.
    Cells At(std::size_t row);

private:
    struct Page {
        std::size_t firstRow;
        long position;
        std::size_t bytes;
    };
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Spill();
    void Load(std::size_t row);

    std::string buffer_;
    std::size_t bufferFirstRow_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<Page> pages_;
    const Page* loaded_ = nullptr;
    std::unique_ptr<std::FILE, CloseFile> file_;
    std::vector<Cell> cells_;
};

}  // namespace velonte
