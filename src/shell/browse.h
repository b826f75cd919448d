// The grid dialogs, from which the user picks rows or only looks at them.
#pragma once

#include "forms/desk.h"

namespace quendra {

/// A forced pick has neither a Cancel nor a close box, and always has a row highlighted if there is one.
enum class Pick { forced, with_cancel };

/// The usual choice: a box that is empty must be filled, one that holds something may stay as it is.
constexpr Pick forced_if(bool empty) {
    return empty ? Pick::forced : Pick::with_cancel;
}

/// The row that was picked, or null.
const char* pick_row(Desk& desk, const Listing& rows, std::string_view sel_title, Pick pick);

/// The result points into the list's table or, for a list of values, into the list.
template <RowType Row>
const Row* pick_row(Desk& desk, const List<Row>& rows, std::string_view sel_title, Pick pick) {
    return row_at<Row>(pick_row(desk, static_cast<const Listing&>(rows), sel_title, pick));
}

template <RowType Row>
const Row* browsey(Desk& desk, const List<Row>& rows, std::string_view sel_title) {
    return pick_row(desk, rows, sel_title, Pick::forced);
}

template <RowType Row>
const Row* browseyn(Desk& desk, const List<Row>& rows, std::string_view sel_title) {
    return pick_row(desk, rows, sel_title, Pick::with_cancel);
}

/// Only shows the rows.
void browsen(Desk& desk, Listing rows, std::string_view sel_title);

/// Lets several rows be marked. Returns their places in the listing; nothing for Cancel or an empty list.
std::optional<std::vector<std::size_t>> browsexl(Desk& desk, Listing rows, std::string_view sel_title);

/// browsexl without the marks: it only tells whether a list that has rows was left by the Tick.
bool browsecl(Desk& desk, Listing rows, std::string_view sel_title);

/// A read-only browse window over a whole table or a result. It fills the screen.
void browse(Desk& desk, Listing rows, std::string_view title);

}  // namespace quendra
