// Rows in memory, exactly as a DBF file holds them: each behind the byte of its deletion mark.
#pragma once

#include <span>

#include "platform/pages.h"
#include "table/layout.h"

namespace quendra {

/// A row is addressed by its first field's first byte. Rows never move when others are appended.
class Records {
public:
    static constexpr char live = ' ';
    static constexpr char marked = '*';

    explicit Records(Layout layout = {}) : layout_(std::move(layout)) {}

    const Layout& layout() const { return layout_; }
    std::size_t size() const { return size_; }
    /// The width of a row with its mark.
    std::size_t stride() const { return layout_.row_width() + 1; }

    const char* operator[](std::size_t number) const { return pages_.data() + number * stride() + 1; }
    char* operator[](std::size_t number) { return pages_.data() + number * stride() + 1; }
    /// The place of a row among these, from 0. Throws std::logic_error for anything else, such as a copy.
    std::size_t number_of(const char* row) const;

    static bool is_marked(const char* row) { return row[-1] == marked; }
    static void set_mark(char* row, bool on) { row[-1] = on ? marked : live; }

    /// Adds a live row of blanks.
    char* append();
    /// Rows that this adds hold nothing yet: the caller fills bytes().
    void resize(std::size_t size);
    /// Drops every row and frees their memory.
    void reset(Layout layout);

    std::span<char> bytes() { return {pages_.data(), size_ * stride()}; }
    std::string_view bytes() const { return {pages_.data(), size_ * stride()}; }

private:
    Layout layout_;
    Pages pages_;
    std::size_t size_ = 0;
};

}  // namespace quendra
