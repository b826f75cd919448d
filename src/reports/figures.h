// How reports count, group and round.
#pragma once

#include <map>
#include <unordered_map>

#include "records/dates.h"
#include "records/nat_rows.h"

namespace quendra::reports {

/// A number of enrolments and their scheduled hours.
struct Activity {
    std::int64_t n = 0;
    std::int64_t sch = 0;

    /// Credit transfer counts as an enrolment but carries no hours.
    static Activity of(const Enrolment& enrolment) {
        return {1, enrolment.outcome == "60" ? 0 : enrolment.sch_hr.number()};
    }
    void operator+=(const Activity& more) {
        n += more.n;
        sch += more.sch;
    }
};

/// Figures by a key, in no order.
template <std::size_t Width, class Figures = Activity>
using Tally = std::unordered_map<Text<Width>, Figures>;

template <std::size_t Width>
Tally<Width> activity_by(Text<Width> Enrolment::*field, const auto& enrolments) {
    Tally<Width> tally;
    for (const Enrolment& enrolment : enrolments) tally[enrolment.*field] += Activity::of(enrolment);
    return tally;
}

template <std::size_t Width, class Figures>
std::map<Text<Width>, Figures> in_order(Tally<Width, Figures> tally) {
    return {std::move_iterator{tally.begin()}, std::move_iterator{tally.end()}};
}

/// The exact quotient rounded half away from zero; the divisor is positive.
constexpr std::int64_t rounded(std::int64_t dividend, std::int64_t divisor) {
    return (dividend + (dividend < 0 ? -divisor : divisor) / 2) / divisor;
}

/// The age on 30 June of that year. A month that is not stated counts as after June.
constexpr std::int64_t age_in(int year, const DateParts& born) {
    return year - born.yy.number() - (born.mm > "06" ? 1 : 0);
}

}  // namespace quendra::reports
