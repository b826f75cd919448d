// What leaving a box for a day or a month does.
#pragma once

#include "records/dates.h"

namespace quendra {

/// Fills the part up with a zero, and returns whether it is then two digits from "01" to `highest`.
inline bool completes_to_at_most(Text<2>& part, std::string_view highest) {
    complete_with_zeros(part);
    return part.all_digits() && part >= "01" && part <= highest;
}

}  // namespace quendra
