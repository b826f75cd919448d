// The years in which a qualification may have been completed.
#pragma once

#include "records/keys.h"

namespace quendra::enrolments {

/// The collection year, or one of the ten before it.
inline bool is_reportable(const Text<4>& compl_year, const Collection& collection) {
    const auto age = collection.year() - compl_year.number();
    return age >= 0 && age <= 10;
}

}  // namespace quendra::enrolments
