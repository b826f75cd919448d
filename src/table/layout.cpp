// The columns of a table.
#include "table/layout.h"

#include <stdexcept>

#include "table/field.h"

namespace quendra {

// Apart from the literals, the result is a view into the row and changes or dies with it. Numbers
// are trimmed on both sides, other values only behind, so leading blanks in a text stay visible.
std::string_view Column::shown(const char* row) const {
    switch (type) {
    case ColumnType::logical: return is_true(row[offset]) ? "T" : "F";
    case ColumnType::number: return trim(in(row));
    case ColumnType::opaque: return "";
    default: return trim_right(in(row));
    }
}

void Column::put(char* row, std::string_view value) const {
    if (type == ColumnType::logical) {
        // The first character that is not blank decides. The test for blank comes first because
        // front() must not be called on an empty text.
        row[offset] = !is_blank(value) && is_true(trim(value).front()) ? 'T' : 'F';
    } else if (type != ColumnType::number || is_blank(value)) {
        // A blank value for a number also goes this way, so it is neither parsed nor refused.
        fill_field(row + offset, width, value);
    } else if (const auto units = parse_number(value, decimals)) {
        fill_number(row + offset, width, *units, decimals);
    } else {
        throw std::invalid_argument("\"" + to_utf8(trim(value)) + "\" in column " + name + " is no number");
    }
}

Layout::Layout(std::initializer_list<Column> columns) {
    for (const Column& column : columns) add(column);
}

// Overwrites any offset that the column brings along. Widths of 3 and 30 give offsets 0 and 3 and
// a row width of 33.
void Layout::add(Column column) {
    column.offset = row_width_;
    row_width_ += column.width;
    columns_.push_back(std::move(column));
}

Layout Layout::only(const std::vector<std::string_view>& names) const {
    Layout some;
    // The offsets still refer to the whole row, so its width is kept and add(), which would move
    // the columns, is not used.
    some.row_width_ = row_width_;
    for (const std::string_view name : names) some.columns_.push_back(at(name));
    return some;
}

Layout Layout::without(const std::vector<std::string_view>& names) const {
    Layout others;
    for (const Column& column : columns_) {
        if (std::ranges::count(names, column.name) == 0) others.add(column);
    }
    return others;
}

// The pointer leads into the layout's own vector, so a later add() may invalidate it.
const Column* Layout::find(std::string_view name) const {
    const auto column = std::ranges::find(columns_, name, &Column::name);
    return column == columns_.end() ? nullptr : &*column;
}

const Column& Layout::at(std::string_view name) const {
    if (const Column* column = find(name)) return *column;
    throw std::logic_error("there is no column " + std::string{name});
}

}  // namespace quendra
