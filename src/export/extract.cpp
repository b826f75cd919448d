// The collection extract.
#include "export/extract.h"

#include <future>

#include "table/sort.h"

namespace quendra::exporting {
namespace {

// Fills the work tables from the NAT tables in steps that feed each other. Classes come first,
// their pairing with enrolments gives tmp2002, that and the completions give tmp2003, and these
// two then decide which locations, modules, courses and clients are kept. build() holds the order
// and runs two of the steps on threads of their own. copy() clears its target before it reads, so
// source and target have to be different tables.
template <RowType Row>
void copy(const Table<Row>& from, Table<Row>& to, std::predicate<const Row&> auto wanted) {
    to.clear();
    for (const Row& row : from.all()) {
        if (wanted(row)) to.append(row);
    }
}

// Only a flag of "N" excludes a course, so a blank flag passes if the qual does.
bool is_reportable(const Course& course) {
    return course.vet_flag != "N" && !course.qual.one_of("912", "999", "");
}

void copy_completions(const Extract& extract, const Settings& settings) {
    const Database& data = extract.data;
    const RowMap reportable{data.nat00030.all().where([&](const Course& row) {
                                return settings.owns(row.trogcourse) && is_reportable(row);
                            }),
                            &Course::course};
    copy(data.nat00130, extract.tmp00130, [&](const Completion& row) {
        return settings.owns(row.trogcourse) && row.report_in == settings.collection.ref_yr &&
               reportable.contains(row.course);
    });
}

// Pairs on class_, not class_key, and needs tmp00070 filled first. A class without an enrolment
// gives no pair, so it brings in no location or module later.
void pair_enrolments(const Extract& extract, const View<Enrolment>& enrolments) {
    extract.tmp2002.clear();
    for_each_pair(enrolments.rows(), &Enrolment::class_, extract.tmp00070.all().rows(), &Class::class_,
                  [&](const Enrolment& e, const Class& in) {
                      extract.tmp2002.append({in.class_, in.tpl, in.course, in.module, e.client});
                  });
}

void list_client_courses(const Extract& extract) {
    auto pairs = room_for<ClientCourse>(extract.tmp2002.size());
    for (const Pairing& row : extract.tmp2002.all()) pairs.push_back({row.client, row.course});
    const auto key = [](const ClientCourse& row) { return joined(row.client, row.course); };
    sort_by_key(pairs, key);

    extract.tmp2003.clear();
    // Sorting has put equal pairs side by side, so the first of each run is enough: (C1, A), (C1,
    // A), (C2, B) gives two rows. Completions follow without such a check; a repeat does not
    // matter to copy_courses_and_clients, which only asks whether a key is there.
    for_each_run(pairs, key, [&](auto alike) { extract.tmp2003.append(alike.front()); });
    for (const Completion& row : extract.tmp00130.all()) extract.tmp2003.append({row.client, row.course});
}

void copy_where_and_what_is_taught(const Extract& extract, const Settings& settings) {
    const RowMap locations{extract.tmp2002.all(), &Pairing::tpl};
    const RowMap modules{extract.tmp2002.all(), &Pairing::module};
    copy(extract.data.nat00020, extract.tmp00020,
         [&](const Location& row) { return settings.owns(row.trog) && locations.contains(row.tpl); });
    copy(extract.data.nat00060, extract.tmp00060,
         [&](const Module& row) { return settings.owns(row.trogmodule) && modules.contains(row.module); });
}

void copy_courses_and_clients(const Extract& extract, const Settings& settings) {
    const Database& data = extract.data;
    const RowMap courses{extract.tmp2003.all(), &ClientCourse::course};
    copy(data.nat00030, extract.tmp00030,
         [&](const Course& row) { return settings.owns(row.trogcourse) && courses.contains(row.course); });

    const RowMap clients{extract.tmp2003.all(), &ClientCourse::client};
    const auto of_a_client = [&](const auto& row) {
        return settings.owns(row.trogclient) && clients.contains(row.client);
    };
    copy(data.nat00080, extract.tmp00080, of_a_client);
    copy(data.nat00090, extract.tmp00090, of_a_client);
    copy(data.nat00100, extract.tmp00100, of_a_client);
}

}  // namespace

void Extract::build(const Settings& settings) const {
    const auto exported = [&](const auto& row) { return settings.exports(row); };
    copy(data.nat00010, tmp00010, [&](const Organisation& row) { return settings.owns(row.trog); });
    copy(data.nat00070, tmp00070, exported);
    copy_completions(*this, settings);

    // Only this thread reads tables from the disk; the other two work on what is in memory.
    data.nat00120.records();
    // Shares nat00120 with pair_enrolments, as both only read it. If a later step throws, the
    // future's destructor waits for this thread, so what the lambda refers to stays alive.
    auto enrolments = std::async(std::launch::async, [&] { copy(data.nat00120, tmp00120, exported); });
    pair_enrolments(*this, data.nat00120.all().where(exported));

    auto client_courses = std::async(std::launch::async, [&] { list_client_courses(*this); });
    copy_where_and_what_is_taught(*this, settings);
    // Read before the wait, so the disk work overlaps with the other thread. The next copies need
    // tmp2003 complete and cannot start until get() returns.
    data.nat00080.records();
    client_courses.get();
    copy_courses_and_clients(*this, settings);
    enrolments.get();
}

}  // namespace quendra::exporting
