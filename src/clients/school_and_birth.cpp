// The schooling and birth date boxes.
#include "clients/school_and_birth.h"

#include "clients/client_rules.h"
#include "shell/day_and_month.h"

namespace quendra::clients {
namespace {

/// Puts as much of `start` in front of a year as it lacks of four characters.
Text<4> completed(const Text<4>& year, std::string_view start) {
    return year.blank() ? year
                        : Text<4>{std::string{start.substr(0, 4 - year.trimmed().size())} + year.str()};
}

}  // namespace

void SchoolAndBirth::loaded() {
    birth_ = DateParts::of(ff_.birthdate);
    year_locked_ = false;
}

void SchoolAndBirth::follow_level() {
    if (ff_.hsl != "02") return;
    ff_.atschool = "N";
    ff_.hsl_year = "@@@@";
}

// clang-format off
Line SchoolAndBirth::birth_line() {
    return {Label{"Date of Birth (DD/MM/YYYY)"},
            Box{birth_.dd}.named("dd").on_leave([this] {
                return check_day_or_month(birth_.dd, "31", error("Invalid Day ", "Error  (002) !! Day of Birth "));
            }),
            Label{" /"},
            Box{birth_.mm}.named("mm").on_leave([this] {
                return check_day_or_month(birth_.mm, "12", error("Invalid Month", "Error (002) !!  Month of Birth "));
            }),
            Label{" /"},
            Box{birth_.yy}.named("yy").on_leave([this] { return check_birth_year(); })};
}

Line SchoolAndBirth::level_line() {
    return codes_.hsl.line(codes_.hsl.button().on_click([this] { pick_level(); }),
                           codes_.hsl.box().on_leave([this] { check_level(); }));
}

Line SchoolAndBirth::level_year_line() {
    return {Label{"Year HSLC"},
            Box{ff_.hsl_year}.locked([this] { return year_locked_; }).on_leave([this] { return check_level_year(); })};
}

Line SchoolAndBirth::labour_line() {
    const CodeBox& code = codes_.labour_fs;
    return code.line(code.button().on_click([this, &code] { code.pick(); doubt_full_time_work(); }),
                     code.box().on_leave([this, &code] { if (code.check()) doubt_full_time_work(); }));
}

Line SchoolAndBirth::at_school_line(const Action& passed) {
    const CodeBox& code = codes_.atschool;
    return code.line(code.button().enabled([this] { return ff_.hsl != "02"; })
                         .on_click([this, &code] { code.pick(); check_at_school(); }),
                     code.box().read_only([this] { return ff_.hsl == "02"; }).on_leave([this, &code, passed] {
                         code.check();
                         const Focus focus = check_at_school();
                         if (focus == Focus::moves) passed();
                         return focus;
                     }));
}
// clang-format on

Focus SchoolAndBirth::check_day_or_month(Text<2>& part, std::string_view highest, const Message& fault) {
    if (complete_not_stated(part) || completes_to_at_most(part, highest)) return Focus::moves;
    desk_.tell(fault);
    return Focus::stays;
}

Focus SchoolAndBirth::check_birth_year() {
    if (birth_.dd.blank() || birth_.mm.blank()) {
        desk_.tell(
            error("Valid Day and Month must be entered first", "Error (011) !! Day and month is Blank"));
        return Focus::moves;
    }
    if (!complete_not_stated(birth_.yy)) {
        birth_.yy = completed(birth_.yy, "198");
        if (!birth_.yy.all_digits()) {
            desk_.tell(error("Invalid Year ", "Error (002) !! Year of Birth "));
            return Focus::stays;
        }
    }
    desk_.refuses(doubt_birth_date());
    return Focus::moves;
}

Verdict SchoolAndBirth::doubt_birth_date() const {
    if (!chkdate2(birth_)) return error("Invalid Date", "Error (002) !! Date of Birth ");
    if (completed_before_five()) {
        return error("Compare HSL year vs year of birth (too young) ",
                     "Error (008) !! Invalid Year of Birth");
    }
    const auto age = ref_yr_.number() - birth_.yy.number();
    if (is_stated(birth_.yy) && (age > 95 || age < 5)) {
        return warning("Invalid year, too young or too old ", "Warning (002) !! Year of Birth");
    }
    return doubt_under_ten();
}

void SchoolAndBirth::check_level() {
    desk_.refuses(doubt_under_ten());
    if (stays_past_year_12(ff_)) ff_.atschool.clear();
    if (lock_year_unless_stated()) codes_.hsl.check();
}

void SchoolAndBirth::pick_level() {
    codes_.hsl.pick();
    if (!lock_year_unless_stated()) return;
    if (stays_past_year_12(ff_)) ff_.atschool.clear();
    desk_.refuses(doubt_under_ten());
}

bool SchoolAndBirth::lock_year_unless_stated() {
    year_locked_ = complete_not_stated(ff_.hsl);
    if (year_locked_) ff_.hsl_year = "@@@@";
    return !year_locked_;
}

Focus SchoolAndBirth::check_level_year() {
    Text<4>& year = ff_.hsl_year;
    if (complete_not_stated(year)) return Focus::moves;
    year = completed(year, completed(year, "200").number() > ref_yr_.number() ? "199" : "200");
    if (!desk_.refuses(fault_of_level_year())) return Focus::moves;
    year.clear();
    return Focus::stays;
}

Verdict SchoolAndBirth::fault_of_level_year() const {
    const Text<4>& year = ff_.hsl_year;
    const std::string range = "[1900 ... " + ref_yr_ + "]";
    if (year.blank())
        return error("data must be @@@@ or " + range, "Error (001) !! Blank HSL completed year");
    if (!year.all_digits()) {
        return error("data must be 4 digit numeric code", "Error (004) !! Invalid HSL completed year");
    }
    if (year < "1900" || year > ref_yr_) {
        return error("data must within " + range, "Error (003) !! Invalid HSL completed year");
    }
    if (completed_before_five()) {
        return error("The student is too young to get HSL ", "Error (008) !! Invalid HSL completed year");
    }
    return {};
}

bool SchoolAndBirth::completed_before_five() const {
    return is_stated(birth_.yy) && ff_.hsl_year.all_digits() &&
           ff_.hsl_year.number() - birth_.yy.number() < 5;
}

Verdict SchoolAndBirth::doubt_under_ten() const {
    const auto age = ref_yr_.number() - birth_.yy.number();
    const bool under_ten = is_stated(birth_.yy) && (age < 10 || (age == 10 && birth_.mm > "06"));
    if (!under_ten || ff_.hsl <= "09" || ff_.hsl >= "@@") return {};
    return Message{"It's very rare to complete year 10, 11 or 12 !",
                   "Warning ! Student less than 10 years old", Icon::information};
}

Focus SchoolAndBirth::check_at_school() {
    if (stays_past_year_12(ff_)) {
        desk_.tell(
            error("Students complete year 12, should not in school !", "Error !! Atschool =Y vs HSLC=12 "));
        ff_.atschool.clear();
        return Focus::stays;
    }
    doubt_full_time_work();
    return Focus::moves;
}

void SchoolAndBirth::doubt_full_time_work() {
    if (ff_.atschool != "Y" || ff_.labour_fs != "01") return;
    desk_.tell(
        {"But he is also the Fulltime Employee !", "Warning ! Student still at school", Icon::information});
}

}  // namespace quendra::clients
