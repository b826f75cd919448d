// A block of memory that grows without moving.
#include "platform/pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <new>

namespace quendra {

void prefer_huge_pages(void* start, std::size_t size) {
    constexpr std::size_t huge_page = 2 << 20;
    if (std::align(huge_page, huge_page, start, size))
        ::madvise(start, size - size % huge_page, MADV_HUGEPAGE);
}

Pages::Pages() {
    void* start = ::mmap(nullptr, largest, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    start_ = static_cast<char*>(start);
    ::madvise(start_, largest, MADV_HUGEPAGE);  // Page faults are most of the time that a large table loads.
}

Pages::~Pages() {
    if (start_ != nullptr) ::munmap(start_, largest);
}

void Pages::discard() {
    ::madvise(start_, usable_, MADV_DONTNEED);
}

void Pages::grow(std::size_t size) {
    constexpr std::size_t least = 64 << 10;
    const std::size_t usable = std::bit_ceil(std::max(size, least));
    if (usable > largest || ::mprotect(start_, usable, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
    usable_ = usable;
}

}  // namespace quendra
