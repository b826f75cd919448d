// The rules for a class and for the class template.
#include "catalogue/class_rules.h"

namespace quendra::catalogue {
namespace {

// Only the years are subtracted: with a window of 5, 2019 to 2024 passes and 2019 to 2025 warns. A
// negative difference passes as well, so the callers compare the order of the dates themselves.
Verdict check_length(const Activity& activity) {
    if (activity.end.yy.number() - activity.start.yy.number() <= activity.window) return {};
    return warning("Total activity more than maximum no of years!!",
                   "Warning (002) !! Enrolment activity date");
}

}  // namespace

template <RowType Row>
const Row* ClassRules::find(const View<Row>& rows, std::string_view key) const {
    return keeping_ == Keeping::a_class ? rows.with_marked().find(key) : rows.find(key);
}

ClassRules::ClassRules(const Database& data, const Class& row, Keeping keeping)
    : data_(data), row_(row), keeping_(keeping), systrog_(data.collection().systrog) {
    const Course* course = find(data.nat00030.by_trogcourse, systrog_ + row.course);
    const Module* module = find(data.nat00060.by_trogmodule, systrog_ + row.module);
    // The blank test keeps course_ blank for a row without a course, whatever the lookup returned.
    // check_subject then compares blank with blank and passes.
    if (course != nullptr && !row.course.blank()) course_ = *course;
    if (module != nullptr && !row.module.blank()) module_ = *module;
}

Verdict ClassRules::check_subject() const {
    if (!row_.tpl.blank() && !find(data_.nat00020.by_trogtpl, systrog_ + row_.tpl)) {
        return error("Invalid Training provider delivery location !",
                     "Error (006) !!  Training provider delivery location");
    }
    // course_ was filled only if the code was found, so a code that is not in the table differs
    // from the blank one held here. The module test below works the same way.
    if (row_.course != course_.course) {
        return error("invalid Course identification entry", "Error (006) !!  Course id");
    }
    if (row_.module != module_.module) {
        return error("invalid Module identification entry", "Error (006) !!  Module id");
    }
    // The pairing reads the flags of both rows, so it waits until both codes are known to be
    // right.
    return check_pairing();
}

Verdict ClassRules::check_pairing() const {
    constexpr const char* title = "Error (006) !! Invalid Module";
    if (module_.m_u_flag == "M" && course_.recognite == "11") {
        return error("Module (M) can not link to a Training package (11)", title);
    }
    if (module_.m_u_flag != "C") return {};
    // The two sides are not held alike: the module's flag must be Y, while the course is refused
    // only for an N, so a course with a blank flag passes.
    if (module_.vet_flag != "Y" || course_.vet_flag == "N") {
        return error("Unit of Competency with VET_Flag =N", title);
    }
    if (keeping_ == Keeping::the_template && course_.recognite == "14") {
        return error("Module(C) must link to recognition (11) or (12)", title);
    }
    return {};
}

Verdict ClassRules::check_state_funding() const {
    if (!row_.st_fund.blank() && !find(data_.st_fund.by_code, row_.st_fund)) {
        return error("invalid State funding source entry", "Error (006) !!  State funding source (Victoria)");
    }
    // A module that is blank or was not found has a blank vet_flag and does not reach this
    // message.
    if (keeping_ == Keeping::a_class && module_.vet_flag == "N" && row_.st_fund != "S") {
        return Message{"Module is Non-VET and funding is not fee-for-service"};
    }
    return {};
}

Verdict ClassRules::check_delivery_mode() const {
    if (row_.dsi.one_of("", "10", "20", "30", "40", "90")) return {};
    return error("data must be 10/20/30/40/90 only", keeping_ == Keeping::a_class
                                                         ? "Error (003) !!  Delivery type indentifier"
                                                         : "Error (003) !!  Delivery mode indentifier");
}

Verdict ClassRules::check_local_funding() const {
    if (row_.local_fund.blank() || find(data_.l_fund.by_code, row_.local_fund)) return {};
    return error("Local funding source", "Error (002) !! Invalid entry");
}

Verdict Activity::check_start(bool end_expected) const {
    if (!chkdate3(start)) return error("Invalid Date", "Error (002) !! Enrolment activity start date");
    // A blank end year would sort before a typed start year, so it is skipped unless end_expected
    // asks for it. With ref_yr 2024, a start in 2025 is refused, and so is a start in 2024 with an
    // end in 2023.
    if (start.yy > ref_yr || (start.yy > end.yy && (end_expected || !end.yy.blank()))) {
        return error("Activity start after collection year/Activity end) ",
                     "Error (008) !! Invalid Enrolment activity start date");
    }
    return {};
}

Verdict Activity::check_end() const {
    if (!chkdate3(end)) return error("Invalid Date", "Error (002) !! Enrolment activity end date");
    if (end.yy < ref_yr || end.yy < start.yy) {
        return error("Activity end before collection year/Activity start) ",
                     "Error (008) !! Invalid Enrolment activity end date");
    }
    // With ref_yr 2024 and a window of 5, an end in 2029 passes and one in 2030 warns.
    if (end.yy.number() - ref_yr.number() > window) {
        return warning("Invalid Enrolment activity end date", "Warning (002) !! Enrolment activity end date");
    }
    return {};
}

Verdict Activity::check_period() const {
    if (start.blank() || end.blank()) return {};
    // The length comes first, so a period that is too long gets the warning and its order is not
    // looked at.
    if (Verdict too_long = check_length(*this)) return too_long;
    // With the year first, then month and day, comparing the text gives the order of the dates.
    // Equal dates pass.
    if (end.yyyymmdd() >= start.yyyymmdd()) return {};
    return error("Activity start date > Activity end date!!", "Error (002) !! Enrolment activity date");
}

Verdict Activity::review(bool years_expected) const {
    if (!years_expected && (start.yy.blank() || end.yy.blank())) return {};
    // When years_expected lets a blank start year through, it counts as 0, so an end in 2024 gives
    // a difference of 2024 and the length warning.
    if (Verdict too_long = check_length(*this)) return too_long;
    const Text<8> first = start.yyyymmdd(), last = end.yyyymmdd();
    // A date that is only partly typed leaves a space among the eight characters and cannot be
    // ordered, so it passes.
    if (first.contains(" ") || last.contains(" ") || first <= last) return {};
    return error("Start date after the End date !!", "Error !! Enrolment activity date");
}

}  // namespace quendra::catalogue
