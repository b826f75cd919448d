// Rows chosen and put in order for a grid or a file.
#pragma once

#include <memory>
#include <optional>

#include "table/records.h"
#include "table/row.h"

namespace quendra {

/// Rows of any type, seen through a layout. One that was taken from a table points at the table's rows,
/// and is good until that table is packed.
struct Listing {
    Layout columns;
    std::vector<const char*> rows;
    /// The row on which a list opens; none when a search ran past the last row.
    std::optional<std::size_t> start = 0;
    /// Keeps rows alive that belong to no table.
    std::shared_ptr<const void> owner;

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    std::string_view cell(std::size_t row, std::string_view column) const {
        return columns.at(column).shown(rows[row]);
    }
};

/// The live rows of records that belong to no table.
Listing listing_of(Records records);

/// A listing that knows the type of its rows.
template <RowType Row>
struct List : Listing {
    List() : Listing{Row::layout()} {}
    explicit List(Listing listing) : Listing(std::move(listing)) {}
    explicit List(std::vector<Row> values) : List() {
        const auto kept = std::make_shared<const std::vector<Row>>(std::move(values));
        for (const Row& row : *kept) rows.push_back(bytes_of(row));
        owner = kept;
    }
    /// Rows that live elsewhere.
    explicit List(const std::vector<const Row*>& stored) : List() {
        for (const Row* row : stored) rows.push_back(bytes_of(*row));
    }

    const Row& operator[](std::size_t row) const { return *row_at<Row>(rows[row]); }

    /// Shows just these columns.
    List only(const std::vector<std::string_view>& names) && {
        columns = columns.only(names);
        return std::move(*this);
    }
};

}  // namespace quendra
