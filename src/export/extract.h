// The collection extract: copies of the NAT tables, pruned to what the exported activity reaches.
#pragma once

#include <unordered_map>

#include "export/settings.h"
#include "table/row_map.h"

namespace quendra::exporting {

// clang-format off

/// An enrolment with a class of the same code.
struct Pairing {
    QUENDRA_FIELDS(
        (class_, Text<12>),
        (tpl, Text<10>),
        (course, Text<10>),
        (module, Text<12>),
        (client, Text<10>))
};

struct ClientCourse {
    QUENDRA_FIELDS(
        (client, Text<10>),
        (course, Text<10>))
};

// clang-format on

/// The work tables, as the last build() left them. Their rows keep the order of the NAT tables.
struct Extract {
    /// Replaces every table.
    void build(const Settings& settings) const;

    Database& data;

    Table<Organisation>& tmp00010 = data.work_table<Organisation>("tmp00010");
    Table<Location>& tmp00020 = data.work_table<Location>("tmp00020");
    Table<Course>& tmp00030 = data.work_table<Course>("tmp00030");
    Table<Module>& tmp00060 = data.work_table<Module>("tmp00060");
    /// Also the classes without an enrolment.
    Table<Class>& tmp00070 = data.work_table<Class>("tmp00070");
    Table<Client>& tmp00080 = data.work_table<Client>("tmp00080");
    Table<Disabilities>& tmp00090 = data.work_table<Disabilities>("tmp00090");
    Table<PriorEducation>& tmp00100 = data.work_table<PriorEducation>("tmp00100");
    Table<Enrolment>& tmp00120 = data.work_table<Enrolment>("tmp00120");
    /// The completions of reportable courses that are reported in the year, whatever the group.
    Table<Completion>& tmp00130 = data.work_table<Completion>("tmp00130");

    /// Where all groups are exported, an enrolment pairs with the class of its code in each of them.
    Table<Pairing>& tmp2002 = data.work_table<Pairing>("tmp2002");
    /// Each client and course of tmp2002 once and in order, then those of every completion.
    Table<ClientCourse>& tmp2003 = data.work_table<ClientCourse>("tmp2003");
};

/// Calls `visit(enrolment, class)` for each enrolment with every class of the same code or key, in stored
/// order.
template <std::size_t Width>
void for_each_pair(const View<Enrolment>& enrolments, Text<Width> Enrolment::*own_key,
                   const View<Class>& classes, Text<Width> Class::*key, auto visit) {
    const RowMap first{classes, key};
    std::unordered_map<const Class*, std::vector<const Class*>> namesakes;
    for (const Class& row : classes) {
        if (const Class* earlier = first.find(row.*key); earlier != &row) namesakes[earlier].push_back(&row);
    }
    first.find_each(enrolments.rows(), own_key, [&](const Enrolment& enrolment, const Class* found) {
        if (found != nullptr) visit(enrolment, *found);
        if (const auto others = namesakes.find(found); others != namesakes.end()) {
            for (const Class* row : others->second) visit(enrolment, *row);
        }
    });
}

}  // namespace quendra::exporting
