// The composite keys: fixed-width parts, each at its full width, the organisation first.
#pragma once

#include "table/field.h"

namespace quendra {

/// One organisation's activity in one year and statistical group.
struct Collection {
    Text<10> systrog;
    Text<4> ref_yr;
    Text<1> stat_group;

    /// What the `class_key` of each of the collection's classes and enrolments begins with.
    std::string sysclass() const { return systrog + ref_yr + stat_group; }
    /// The same for every statistical group of the year.
    std::string year_key() const { return systrog + ref_yr; }
    int year() const { return static_cast<int>(ref_yr.number()); }
};

/// How a name is ordered and sought.
inline std::string name_key(std::string_view name) {
    return upper(trim(name));
}

inline std::string name_key(std::string_view surname, std::string_view firstname) {
    return name_key(surname) + ' ' + name_key(firstname);
}

}  // namespace quendra
