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

/// What a client identifier counts as: its leading digits, after any plus sign; 0 when it has none.
constexpr std::int64_t client_number(const Text<20>& trogclient) {
    const std::string_view client = trim(trogclient.substr(10));
    const std::string_view digits = client.substr(client.starts_with('+') ? 1 : 0);
    return digits.starts_with(' ') ? 0 : number_in(digits);
}

/// How an organisation's client numbers are ordered and sought.
inline std::string number_key(const Text<10>& trog, std::int64_t number) {
    return trog + zero_filled(number, 10);
}

}  // namespace quendra
