// The grid dialogs.
#include "shell/browse.h"

#include "shell/buttons.h"

namespace quendra {
namespace {

// Shows listings in a grid, either to pick from or only to look at. The picking functions share
// grid_dialog, which reports whether the Tick ended it; they then read the highlighted or marked
// rows from their own GridState, which the grid has been working on. The functions that only show
// rows build their form directly and return nothing.
constexpr const char* pick_one =
    "Please mark on the left hand side of the first field for selection and return back to the previous "
    "screen";
constexpr const char* pick_several =
    "Please mark on the left hand side of the first field of the selected clients,  and click the Tick "
    "button  to select them";

// Bits that are combined with "|"; 0 leaves the Tick as the only button and no close box.
enum Trait : unsigned { has_cancel = 1, has_close_box = 2 };

/// Returns whether it was left by the Tick.
bool grid_dialog(Desk& desk, Grid grid, std::string_view title, const char* instruction, unsigned traits) {
    bool ticked = false;
    // Serves both the Tick button and a pick in the grid itself. Cancel and the close box do not
    // pass through it, so ticked stays false for them.
    const Action tick = [&] {
        ticked = true;
        desk.close();
    };
    Form form{.caption = std::string{title},
              .body = {grid.on_pick(tick), Note{instruction}},
              .buttons = {tick_button(tick)},
              .close_box = (traits & has_close_box) != 0};
    if (traits & has_cancel) form.buttons.push_back(cancel_selection_button(desk));
    desk.show(form);
    return ticked;
}

}  // namespace

const char* pick_row(Desk& desk, const Listing& rows, std::string_view sel_title, Pick pick) {
    GridState list{rows};
    // With nothing highlighted a forced pick could return null although there are rows, so it
    // starts on the last one.
    if (pick == Pick::forced && !list.current && !rows.empty()) list.current = rows.size() - 1;
    const unsigned traits = pick == Pick::forced ? 0 : has_cancel | has_close_box;
    const bool ticked = grid_dialog(desk, Grid{list}, sel_title, pick_one, traits);
    // The pointer is taken from the caller's listing and not from the local state, so it outlasts
    // this function. A forced pick still gives null when the listing is empty.
    return ticked && list.current ? rows.rows[*list.current] : nullptr;
}

void browsen(Desk& desk, Listing rows, std::string_view sel_title) {
    GridState list{std::move(rows)};
    desk.show(Form{
        .caption = std::string{sel_title}, .body = {Grid{list}}, .buttons = {cancel_selection_button(desk)}});
}

std::optional<std::vector<std::size_t>> browsexl(Desk& desk, Listing rows, std::string_view sel_title) {
    GridState list{std::move(rows)};
    // An empty list counts as no choice even when ticked. Ticking a list that has rows but no
    // marks gives an empty vector instead, which callers can tell from Cancel.
    if (!grid_dialog(desk, Grid{list}.marks(), sel_title, pick_several, has_cancel) || list.rows().empty()) {
        return std::nullopt;
    }
    std::vector<std::size_t> marked;
    // The places are collected in ascending order, whatever the order in which the rows were
    // marked.
    for (std::size_t row = 0; row < list.marks.size(); ++row) {
        if (list.marks[row]) marked.push_back(row);
    }
    return marked;
}

bool browsecl(Desk& desk, Listing rows, std::string_view sel_title) {
    GridState list{std::move(rows)};
    return grid_dialog(desk, Grid{list}, sel_title, pick_several, has_cancel) && !list.rows().empty();
}

void browse(Desk& desk, Listing rows, std::string_view title) {
    GridState list{std::move(rows)};
    desk.show(Form{.caption = std::string{title},
                   .body = {Grid{list}},
                   .buttons = {cancel_button(desk, "Close")},
                   .fills_screen = true});
}

}  // namespace quendra
