// The collection extract: copies of the NAT tables, pruned to what the exported activity reaches.
#pragma once

#include "checks/pairing.h"
#include "export/settings.h"

namespace quendra::exporting {

using checks::for_each_pair;
using checks::Pairing;

// clang-format off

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

}  // namespace quendra::exporting
