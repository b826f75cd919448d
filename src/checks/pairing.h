// Enrolments paired with their classes, which tells what a collection's activity reaches.
#pragma once

#include <unordered_map>

#include "checks/context.h"

namespace quendra::checks {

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
// clang-format on

/// Calls `visit(enrolment, class)` for each enrolment with every class of the same code or key, in stored
/// order.
template <std::size_t Width>
void for_each_pair(const Rows<Enrolment>& enrolments, Text<Width> Enrolment::*own_key,
                   const Rows<Class>& classes, Text<Width> Class::*key, auto visit) {
    const RowMap first{classes, key};
    std::unordered_map<const Class*, std::vector<const Class*>> namesakes;
    for (const Class* row : classes) {
        if (const Class* earlier = first.find(row->*key); earlier != row) namesakes[earlier].push_back(row);
    }
    first.find_each(enrolments, own_key, [&](const Enrolment& enrolment, const Class* found) {
        if (found != nullptr) visit(enrolment, *found);
        if (const auto others = namesakes.find(found); others != namesakes.end()) {
            for (const Class* row : others->second) visit(enrolment, *row);
        }
    });
}

}  // namespace quendra::checks
