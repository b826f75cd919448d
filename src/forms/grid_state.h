// What a grid shows, and what the user has done in it.
#pragma once

#include "table/listing.h"

namespace quendra {

/// Belongs to the form, which fills it and reads the highlight and the marks from it.
class GridState {
public:
    GridState() = default;
    explicit GridState(Listing rows) { show(std::move(rows)); }

    /// Highlights the listing's starting row and clears the marks.
    void show(Listing rows) {
        rows_ = std::move(rows);
        current = rows_.empty() ? std::nullopt : rows_.start;
        marks.assign(rows_.size(), false);
        ++revision_;
    }
    const Listing& rows() const { return rows_; }
    /// Changes with every show().
    unsigned revision() const { return revision_; }

    /// The highlighted row, or null.
    template <RowType Row>
    const Row* highlighted() const {
        return current ? row_at<Row>(rows_.rows[*current]) : nullptr;
    }

    std::optional<std::size_t> current;
    std::vector<bool> marks;

private:
    Listing rows_;
    unsigned revision_ = 0;
};

}  // namespace quendra
