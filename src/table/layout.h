// The columns of a table, through which grids, files and copies see rows of any type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendra {

/// `date` (YYYYMMDD) and `opaque` (memos and binary values) occur only in other programs' tables.
enum class ColumnType : char { text = 'C', number = 'N', logical = 'L', date = 'D', opaque = '?' };

struct Column {
    std::string name;  ///< Lower case.
    ColumnType type = ColumnType::text;
    std::size_t width = 0;
    int decimals = 0;
    std::size_t offset = 0;  ///< From the start of the row; set by the layout.

    /// This column's bytes in a row.
    std::string_view in(const char* row) const { return {row + offset, width}; }
    /// The value as the user reads it: without padding, a logical as "T" or "F".
    std::string_view shown(const char* row) const;
    /// Puts a value that was given as text into a row. Text is cut to the width; a number that is none
    /// throws std::invalid_argument, and one that is too wide std::range_error.
    void put(char* row, std::string_view value) const;

    bool operator==(const Column&) const = default;
};

class Layout {
public:
    Layout() = default;
    /// Places the columns one behind the other.
    Layout(std::initializer_list<Column> columns);
    void add(Column column);

    /// Some of the columns, in the order named, each still where it lies in the whole row.
    Layout only(const std::vector<std::string_view>& names) const;
    /// The other columns, closed up: the layout of a narrower row.
    Layout without(const std::vector<std::string_view>& names) const;

    /// Null when there is no such column.
    const Column* find(std::string_view name) const;
    /// Throws std::logic_error when there is no such column.
    const Column& at(std::string_view name) const;

    const Column& operator[](std::size_t position) const { return columns_[position]; }
    std::size_t size() const { return columns_.size(); }
    auto begin() const { return columns_.begin(); }
    auto end() const { return columns_.end(); }
    std::size_t row_width() const { return row_width_; }

    bool operator==(const Layout&) const = default;

private:
    std::vector<Column> columns_;
    std::size_t row_width_ = 0;
};

}  // namespace quendra
