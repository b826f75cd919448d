// The reference extract.
#include "import/reference.h"

namespace quendra::importing {
namespace {

using checks::Pairing;

// Works out which courses and clients the collection uses, and which completions cannot stand. The
// constructor first pairs the enrolments and classes whose keys begin with the collection's own,
// noting the course and client of each pair. The completions then add theirs, and have their marks
// set in the staging table. Uses are gathered with repeats, so list_once runs only after both
// passes.
template <RowType Row, std::size_t Width>
checks::Rows<Row> within(const Staged<Row>& staged, Text<Width> Row::*key, std::string_view prefix) {
    return those(staged.rows, [&](const Row& row) { return (row.*key).starts_with(prefix); });
}

/// Lists each code once, in the order of their first uses.
template <RowType Used>
void list_once(Table<Used>& table, const std::vector<Used>& uses, Text<10> Used::*code) {
    const RowMap first{uses, code};
    table.clear();
    for (const Used& use : uses) {
        // The map points into the list itself, so comparing addresses tells a first use from a
        // repeat: A, B, A gives A, B.
        if (first.find(use.*code) == &use) table.append(use);
    }
}

}  // namespace

Reference::Reference(Database& data, const Staging& staged)
    : ime2002(data.work_table<Pairing>("ime2002")),
      ime2003(data.work_table<UsedCourse>("ime2003")),
      ime2008(data.work_table<UsedClient>("ime2008")) {
    const Text<10> systrog = data.collection().systrog;
    const std::string sysclass = data.collection().sysclass();
    std::vector<UsedCourse> courses;
    std::vector<UsedClient> clients;

    ime2002.clear();
    checks::for_each_pair(within(staged.enrolments, &Enrolment::class_key, sysclass), &Enrolment::class_,
                          within(staged.classes, &Class::class_key, sysclass), &Class::class_,
                          [&](const Enrolment& e, const Class& in) {
                              ime2002.append({in.class_, in.tpl, in.course, in.module, e.client});
                              courses.push_back({in.course});
                              clients.push_back({e.client});
                          });

    const auto awardable =
        award_courses(within(staged.courses, &Course::trogcourse, systrog), &Course::course);
    const RowMap own_clients{within(staged.clients, &Client::trogclient, systrog), &Client::client};
    // The number must advance with every row, because marks are set by position. The row itself
    // may be a widened copy outside the table.
    for (std::size_t number = 0; const Completion* row : staged.completions.rows) {
        const bool own_course = row->trogcourse.starts_with(systrog);
        const bool own_client = row->trogclient.starts_with(systrog);
        const bool is_award = awardable.contains(row->course);
        const bool is_known = own_clients.contains(row->client);
        if (own_course && is_award) courses.push_back({row->course});
        if (own_client && is_known) clients.push_back({row->client});
        // Course and client are judged apart: a completion with a known client but no awardable
        // course is marked, yet its client is still listed.
        if ((own_course && !is_award) || (own_client && !is_known)) marked.insert(row);
        // This also clears a mark left by an earlier run.
        staged.completions.set_mark(number++, marked.contains(row));
    }

    list_once(ime2003, courses, &UsedCourse::course);
    list_once(ime2008, clients, &UsedClient::client);
}

}  // namespace quendra::importing
