// A block of memory that grows without moving.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quendra {

/// Reserves the addresses for the largest block at once and takes memory only as it is used, so that a
/// pointer into the block stays readable for as long as the block lives.
class Pages {
public:
    static constexpr std::size_t largest = std::size_t{4} << 30U;

    Pages();
    Pages(Pages&& other) noexcept
        : start_(std::exchange(other.start_, nullptr)), usable_(std::exchange(other.usable_, 0)) {}
    Pages& operator=(Pages&&) = delete;
    ~Pages();

    char* data() const { return start_; }
    /// Makes the first `size` bytes usable, or throws std::bad_alloc.
    void provide(std::size_t size) {
        if (size > usable_) grow(size);
    }
    /// Gives the memory back to the system; the bytes then read as zeros.
    void discard();

private:
    void grow(std::size_t size);

    char* start_;
    std::size_t usable_ = 0;
};

/// Asks for huge pages in as much of this memory as they can cover.
void prefer_huge_pages(void* start, std::size_t size);

/// An empty vector with room for that many elements. For millions, it fills and reads much faster than one
/// that was only reserved.
template <class Element>
std::vector<Element> room_for(std::size_t count) {
    std::vector<Element> elements;
    elements.reserve(count);
    // NOLINTNEXTLINE(bugprone-sizeof-expression): the elements may well be pointers.
    prefer_huge_pages(elements.data(), count * sizeof(Element));
    return elements;
}

}  // namespace quendra
