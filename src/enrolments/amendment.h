// One enrolment while it is edited, and the rules that tie its fields together.
#pragma once

#include "forms/message.h"
#include "records/code_list.h"
#include "records/dates.h"
#include "records/funding.h"

namespace quendra::enrolments {

struct Amendment {
    const Database& data;
    const Text<10> coursex = {};  ///< The class's course.
    const Text<1> uomx = {};      ///< The unit flag and the ACFE program of the class's module.
    const Text<1> acfex = {};
    const Collection collection = data.collection();

    Enrolment hh = {};
    /// The activity dates as the boxes hold them. The checks put them into `hh`.
    DateParts start = {};
    DateParts end = {};

    /// Puts the enrolment into the buffer, and its dates into their parts.
    void take(const Enrolment& enrolment);

    bool module_only() const { return coursex.blank(); }
    /// A hobby program may draw on only some of the sources.
    CodeList state_funds() const;

    // Years from the collection year: negative before it.
    std::int64_t start_offset() const { return start.yy.number() - collection.year(); }
    std::int64_t end_offset() const { return end.yy.number() - collection.year(); }

    // The activity-date window.
    bool starts_in_window() const;
    bool ends_in_window() const;
    bool lasts_too_long() const;
    /// Compared as text, so that it can be asked of parts that are no date yet.
    bool starts_after_end() const { return start.yyyymmdd() > end.yyyymmdd(); }
    /// Only a continuing enrolment may end after the collection year.
    bool overruns_year() const { return hh.outcome != "70" && end_offset() > 0; }
};

/// Whether the SkillsVIC contract identifier may be typed.
bool takes_skillsvic_contract(const FundingCode& code);

/// The values that the funding, the outcome and the kind of class force or blank at every redisplay.
void apply_display_rules(Amendment& amendment);

/// The outcomes from "50" to "60" are those with which delivery mode "90" may stand.
bool suits_no_delivery(const Text<2>& outcome);
/// What an outcome that was looked up or picked does to the delivery mode.
void couple_delivery(Enrolment& hh);

// What leaving a part of an activity date has to say. Each completes its box, and keeps what it refuses.

enum class End { start, end };

Verdict check_day(Text<2>& dd, End which);
Verdict check_month(Text<2>& mm, End which);
Verdict check_year(Amendment& amendment, End which);

/// The same for a whole date in one box; a blank one passes.
Verdict check_date(const Amendment& amendment, End which);

}  // namespace quendra::enrolments
