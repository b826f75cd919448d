// Dates and the checks on them.
#include "records/dates.h"

#include <array>

namespace quendra {
namespace {

bool is_calendar_day(const DateParts& date) {
    // February has 28 days here; the return below adds the 29th in a leap year, so 2000 has one
    // and 1900 does not.
    constexpr std::array days_in{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto [day, month, year] = std::array{date.dd.number(), date.mm.number(), date.yy.number()};
    // The month must be checked before it serves as an index into `days_in`.
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap_year = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= days_in[month - 1] + (month == 2 && leap_year ? 1 : 0);
}

bool is_complete(const DateParts& date) {
    return !date.dd.contains("@") && !date.mm.contains("@") && !date.yy.contains("@");
}

bool is_fairly_unstated(const DateParts& date) {
    if (date.dd != "@@") return false;
    // With the day unstated, "@@" "05" "1970" passes, but "@@" "05" "@@@@" does not: a month needs
    // its year. Comparing as text works because both sides are two digits.
    return date.mm == "@@" ||
           (date.yy != "@@@@" && date.mm.all_digits() && date.mm >= "01" && date.mm <= "12");
}

}  // namespace

DateValue date_value(const Date& date) {
    const char* d = date.view().data();
    // The year's digits go first, so that 25122009 becomes 20091225 and a later day is a greater
    // number.
    const std::array yyyymmdd{d[4], d[5], d[6], d[7], d[2], d[3], d[0], d[1]};
    return number_in({yyyymmdd.data(), yyyymmdd.size()});
}

Date date_from(DateValue value) {
    if (value == 0) return {};
    // Eight digits keep the positions cut out below fixed, even for a year under 1000.
    const std::string digits = zero_filled(value, 8);
    return digits.substr(6, 2) + digits.substr(4, 2) + digits.substr(0, 4);
}

bool chkdate3(const DateParts& date) {
    return date.dd.all_digits() && date.mm.all_digits() && date.yy.all_digits() && is_calendar_day(date);
}

bool chkdate2(const DateParts& date) {
    return is_complete(date) ? date.mm.all_digits() && is_calendar_day(date) : is_fairly_unstated(date);
}

bool chkdate1(const DateParts& date, const Text<4>& ref_yr) {
    if (!is_complete(date)) return is_fairly_unstated(date);
    constexpr int greatest_age = 110;
    // Only the years are compared. For 2009 a birth year of 1899 gives 110 and passes, 1898 gives
    // 111 and fails, and 2010 gives -1 and fails.
    const auto age = ref_yr.number() - date.yy.number();
    return chkdate3(date) && age >= 0 && age <= greatest_age;
}

void complete_year(Text<4>& year) {
    const std::string typed = year.str();
    // The prefix shrinks as more is typed: "85" takes "20" and becomes 2085, while four characters
    // take nothing.
    if (!typed.empty()) year = std::string{"200"}.substr(0, 4 - typed.size()) + typed;
}

void complete_with_zeros(TextRef box) {
    if (!box.blank()) box = zero_filled(box, box.width());
}

}  // namespace quendra
