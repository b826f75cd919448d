// The rows of one class or one course, as the forms select, order and show them.
#pragma once

#include "forms/desk.h"
#include "records/database.h"

namespace quendra::enrolments {

/// In the order of entry.
inline View<Enrolment> enrolments_of(const Database& data, std::string_view class_key) {
    return data.nat00120.by_class_key.equal_to(class_key);
}

/// The current collection's classes.
inline View<Class> classes_by_key(const Database& data) {
    return data.nat00070.by_class_key.starting_with(data.collection().sysclass());
}

inline View<Class> classes_by_name(const Database& data) {
    return data.nat00070.by_classname.within(&Class::class_key, data.collection().sysclass());
}

/// The course's completions that are reported in the collection year, in the order of entry.
inline View<Completion> completions_of(const Database& data, std::string_view trogcourse) {
    return data.nat00130.by_trogcourse.equal_to(trogcourse)
        .within(&Completion::report_in, data.collection().ref_yr);
}

/// A few rows in the order of a key, for which a tag over the whole table would be wasted.
template <RowType Row>
List<Row> sorted(const View<Row>& view, std::invocable<const Row&> auto key) {
    std::vector<const Row*> rows = view.rows();
    std::ranges::stable_sort(rows, [&](const Row* a, const Row* b) {
        return compare_padded(std::invoke(key, *a), std::invoke(key, *b)) < 0;
    });
    return List<Row>{rows};
}

/// Fills a form's grid with copies of the rows, which outlast a pack or a failed action. The highlight stays
/// with its client.
template <RowType Row>
void refill(GridState& grid, const List<Row>& rows, const Layout& columns) {
    std::vector<Row> copies;
    for (std::size_t i = 0; i < rows.size(); ++i) copies.push_back(rows[i]);
    const Row* before = grid.highlighted<Row>();
    const auto kept = before ? std::ranges::find(copies, before->client, &Row::client) : copies.end();
    const std::size_t start = kept == copies.end() ? 0 : kept - copies.begin();

    List<Row> list{std::move(copies)};
    list.columns = columns;
    list.start = start;
    grid.show(std::move(list));
}

/// A Return that has the deleted rows of that table packed away.
Button tidying_return_button(Desk& desk, Database& data, const TableFile& table);

using ClientSet = std::vector<const Client*>;

/// Lets the user mark clients for a class or a course. Nothing for Cancel.
std::optional<ClientSet> select_students(Desk& desk, const List<Client>& clients, std::string_view id,
                                         std::string_view name);

/// Tells how many of the marked clients got a row.
void report_added(Desk& desk, std::size_t added, std::size_t chosen);

}  // namespace quendra::enrolments
