// What leaving a box for hours does.
#pragma once

#include "forms/desk.h"
#include "records/dates.h"

namespace quendra {

inline Message hours_not_numeric(std::string title) {
    return error("data must be 4 digit numeric code", std::move(title));
}

/// Fills the hours up with zeros. Anything but four digits is refused under that title and emptied.
inline Focus require_hours(Desk& desk, Text<4>& hours, std::string title) {
    complete_with_zeros(hours);
    if (hours.all_digits()) return Focus::moves;
    desk.tell(hours_not_numeric(std::move(title)));
    hours.clear();
    return Focus::stays;
}

}  // namespace quendra
