// The collection extract.
#include "export/extract.h"

#include "table/row_map.h"
#include "table/sort.h"

namespace quendra::exporting {
namespace {

template <RowType Row>
void copy(const Table<Row>& from, Table<Row>& to, std::predicate<const Row&> auto wanted) {
    to.clear();
    for (const Row& row : from.all()) {
        if (wanted(row)) to.append(row);
    }
}

bool is_reportable(const Course& course) {
    return course.vet_flag != "N" && !course.qual.one_of("912", "999", "");
}

void copy_activity(const Extract& extract, const Settings& settings) {
    const Database& data = extract.data;
    const auto exported = [&](const auto& row) { return settings.exports(row); };
    copy(data.nat00070, extract.tmp00070, exported);
    copy(data.nat00120, extract.tmp00120, exported);

    const RowMap reportable{data.nat00030.all().where([&](const Course& row) {
                                return settings.owns(row.trogcourse) && is_reportable(row);
                            }),
                            &Course::course};
    copy(data.nat00130, extract.tmp00130, [&](const Completion& row) {
        return settings.owns(row.trogcourse) && row.report_in == settings.collection.ref_yr &&
               reportable.contains(row.course);
    });
}

void pair_enrolments(const Extract& extract) {
    const ClassGroups by_code{extract.tmp00070, &Class::class_};
    extract.tmp2002.clear();
    for (const Enrolment& enrolment : extract.tmp00120.all()) {
        for (const Class* row : by_code[enrolment.class_]) {
            extract.tmp2002.append({row->class_, row->tpl, row->course, row->module, enrolment.client});
        }
    }
}

void list_client_courses(const Extract& extract) {
    std::vector<ClientCourse> pairs;
    for (const Pairing& row : extract.tmp2002.all()) pairs.push_back({row.client, row.course});
    const auto key = [](const ClientCourse& row) { return joined(row.client, row.course); };
    sort_by_key(pairs, key);

    extract.tmp2003.clear();
    for_each_run(pairs, key, [&](auto alike) { extract.tmp2003.append(alike.front()); });
    for (const Completion& row : extract.tmp00130.all()) extract.tmp2003.append({row.client, row.course});
}

void copy_what_is_reached(const Extract& extract, const Settings& settings) {
    const Database& data = extract.data;
    const RowMap locations{extract.tmp2002.all(), &Pairing::tpl};
    const RowMap modules{extract.tmp2002.all(), &Pairing::module};
    const RowMap courses{extract.tmp2003.all(), &ClientCourse::course};
    const RowMap clients{extract.tmp2003.all(), &ClientCourse::client};

    copy(data.nat00010, extract.tmp00010, [&](const Organisation& row) { return settings.owns(row.trog); });
    copy(data.nat00020, extract.tmp00020,
         [&](const Location& row) { return settings.owns(row.trog) && locations.contains(row.tpl); });
    copy(data.nat00030, extract.tmp00030,
         [&](const Course& row) { return settings.owns(row.trogcourse) && courses.contains(row.course); });
    copy(data.nat00060, extract.tmp00060,
         [&](const Module& row) { return settings.owns(row.trogmodule) && modules.contains(row.module); });

    const auto of_a_client = [&](const auto& row) {
        return settings.owns(row.trogclient) && clients.contains(row.client);
    };
    copy(data.nat00080, extract.tmp00080, of_a_client);
    copy(data.nat00090, extract.tmp00090, of_a_client);
    copy(data.nat00100, extract.tmp00100, of_a_client);
}

}  // namespace

void Extract::build(const Settings& settings) const {
    copy_activity(*this, settings);
    pair_enrolments(*this);
    list_client_courses(*this);
    copy_what_is_reached(*this, settings);
}

}  // namespace quendra::exporting
