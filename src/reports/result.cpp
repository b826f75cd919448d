// The rows of a result.
#include "reports/result.h"

#include <stdexcept>

namespace quendra::reports {
namespace {

// Collects report rows in fixed-width records while the final widths of number columns are still
// unknown. Each number is stored in a wide field, and columns_ keeps track of the width its values
// really need. finish then lays a narrower set of columns over the same records and moves them
// into the Result, so it has to be the last call.
constexpr std::size_t room_for_any_number = 20;

Layout with_room(std::initializer_list<Column> columns) {
    Layout layout;
    for (Column column : columns) {
        if (column.type == ColumnType::number) column.width = room_for_any_number;
        layout.add(std::move(column));
    }
    return layout;
}

}  // namespace

ResultTable::ResultTable(std::initializer_list<Column> columns)
    : columns_(columns), records_(with_room(columns)) {}

char* ResultTable::append(std::size_t cell_count) {
    // Stops a row whose cells do not match the columns before any of it is stored.
    if (cell_count != columns_.size()) throw std::logic_error("a result's row needs a cell for each column");
    return records_.append();
}

void ResultTable::put(char* row, std::size_t position, std::string_view value) {
    records_.layout()[position].put(row, value);
}

void ResultTable::put(char* row, std::size_t position, std::int64_t units) {
    const Column& room = records_.layout()[position];
    fill_number(row + room.offset, room.width, units, room.decimals);
    // A column of width 7 that receives 12345678 grows to 8; it never shrinks below the width
    // first asked for.
    columns_[position].width = std::max(columns_[position].width, room.shown(row).size());
}

Result ResultTable::finish() {
    // Numbers stand at the right of their room, so hiding its spare part narrows them without a copy.
    Layout whole;
    std::vector<std::string_view> names;
    for (const Column& column : columns_) {
        // For a number of width 7 this puts 13 nameless characters before it, so the pair still
        // fills 20 and the later offsets match the records. The nameless part is then left out by
        // selecting the named columns.
        if (column.type == ColumnType::number) whole.add(text("", room_for_any_number - column.width));
        whole.add(column);
        names.push_back(column.name);
    }
    Listing rows = listing_of(std::move(records_));
    rows.columns = whole.only(names);
    return {std::move(rows)};
}

}  // namespace quendra::reports
