// The codes of the earlier releases, and what they have become.
#pragma once

#include <span>

#include "records/database.h"

namespace quendra::importing {

struct Recode {
    std::string_view from;
    std::string_view to;
};

using Recodes = std::span<const Recode>;

/// A code that is not listed stays.
template <std::size_t Width>
void recode(Text<Width>& code, Recodes recodes) {
    const auto found = std::ranges::find_if(recodes, [&](const Recode& entry) { return code == entry.from; });
    if (found != recodes.end()) code = found->to;
}

inline constexpr Recode delivery_modes[] = {
    {"01", "10"}, {"02", "20"}, {"03", "30"}, {"04", "40"}, {"09", "90"}};

/// From release 5 to release 6.
inline void recode(Enrolment& row) {
    constexpr Recode commencing[] = {{"0", "4"}, {"1", "3"}, {"2", "3"}, {"9", "8"}};
    constexpr Recode study_reasons[] = {{"09", "12"}, {"10", "12"}};
    constexpr Recode outcomes[] = {{"50", "51"}};
    recode(row.dsi, delivery_modes);
    recode(row.commence, commencing);
    recode(row.st_reason, study_reasons);
    recode(row.outcome, outcomes);
}

// Release 4 kept neither a client's title nor the state of their postal address.

constexpr std::string_view title_for(const Text<1>& sex) {
    return sex == "M" ? "Mr" : sex == "F" ? "Ms" : "";
}

/// The residential postcode stands in for a postal one that names no place.
constexpr Text<4> postal_postcode(const Client& row) {
    return row.postcode2.one_of("", "OSPC", "@@@@") ? row.postcode : row.postcode2;
}

}  // namespace quendra::importing
