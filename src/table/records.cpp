// Rows in memory.
#include "table/records.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace quendra {

std::size_t Records::number_of(const char* row) const {
    // Subtracts integers because the row may belong to other memory, where subtracting pointers is
    // undefined. An address below the first row wraps round to a huge distance.
    const auto distance =
        reinterpret_cast<std::uintptr_t>(row) - reinterpret_cast<std::uintptr_t>((*this)[0]);
    if (distance % stride() != 0 || distance / stride() >= size_) {
        throw std::logic_error("this is not one of the table's own rows");
    }
    return distance / stride();
}

char* Records::append() {
    resize(size_ + 1);
    char* row = (*this)[size_ - 1];
    // Starts one byte early to blank the mark too, which makes the row live.
    std::memset(row - 1, ' ', stride());
    return row;
}

void Records::resize(std::size_t size) {
    pages_.provide(size * stride());
    size_ = size;
}

void Records::reset(Layout layout) {
    layout_ = std::move(layout);
    size_ = 0;
    pages_.discard();
}

}  // namespace quendra
