// The grids and lists of a class or a course.
#include "enrolments/lists.h"

#include "shell/browse.h"
#include "shell/tidy.h"

namespace quendra::enrolments {

// Supplies steps that the class and course forms share: tidying a table on the way out, marking
// clients and telling how many rows were added.
Button tidying_return_button(Desk& desk, Database& data, const TableFile& table) {
    return Button{"Return"}.on_click([&] {
        tidy_after(desk, data, table);
        desk.close();
    });
}

std::optional<ClientSet> select_students(Desk& desk, const List<Client>& clients, std::string_view id,
                                         std::string_view name) {
    const auto marked =
        browsexl(desk, clients, "Select students for " + std::string{id} + " : " + std::string{name});
    // Cancel gives nothing, whereas a selection without marks would give an empty set.
    if (!marked) return std::nullopt;
    ClientSet chosen;
    // The set points into clients, so the caller must keep that list until it has used the result.
    for (const std::size_t row : *marked) chosen.push_back(&clients[row]);
    return chosen;
}

void report_added(Desk& desk, std::size_t added, std::size_t chosen) {
    const auto shown = [](std::size_t count) { return right_aligned(static_cast<std::int64_t>(count), 4); };
    desk.notice("total records added =" + shown(added) + " out of " + shown(chosen) + " records");
}

}  // namespace quendra::enrolments
