// What a report gives: rows under the report's own columns.
#pragma once

#include "table/listing.h"

namespace quendra::reports {

struct Result {
    Listing rows;
    /// Rows that had to be passed over; the user acknowledges each.
    std::vector<std::string> errors = {};
    /// Shown for a second, unless it is empty.
    std::string notice = {};
};

inline Column text(std::string name, std::size_t width) {
    return {std::move(name), ColumnType::text, width};
}

inline Column number(std::string name, std::size_t width, int decimals = 0) {
    return {std::move(name), ColumnType::number, width, decimals};
}

/// Collects a result's rows. A text that is too long is cut; a number that is too wide widens its column.
class ResultTable {
public:
    ResultTable(std::initializer_list<Column> columns);

    /// One cell for each column: a text, or a number in units of its column's last decimal place.
    void add(const auto&... cells) {
        char* row = append(sizeof...(cells));
        std::size_t position = 0;
        (put(row, position++, cells), ...);
    }

    /// Hands the rows over; nothing can be added afterwards.
    Result finish();

private:
    char* append(std::size_t cell_count);
    void put(char* row, std::size_t position, std::string_view value);
    void put(char* row, std::size_t position, std::int64_t units);

    /// As wide as their values need so far. In `records_` a number has room for any value.
    std::vector<Column> columns_;
    Records records_;
};

}  // namespace quendra::reports
