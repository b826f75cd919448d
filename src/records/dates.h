// Dates as the tables hold them, DDMMYYYY, and the three checks on them.
#pragma once

#include "table/field.h"

namespace quendra {

using Date = Text<8>;

/// A date as the number YYYYMMDD, by which dates are compared; 0 for a blank one.
using DateValue = std::int64_t;

/// A date as three boxes show it. In a birth date "@@" or "@@@@" is a part that was not stated.
struct DateParts {
    Text<2> dd;
    Text<2> mm;
    Text<4> yy;

    static constexpr DateParts of(const Date& date) {
        return {date.substr(0, 2), date.substr(2, 2), date.substr(4, 4)};
    }
    Date ddmmyyyy() const { return dd + mm + yy; }
    Text<8> yyyymmdd() const { return yy + mm + dd; }
    bool blank() const { return dd.blank() && mm.blank() && yy.blank(); }
};

DateValue date_value(const Date& date);
/// The way back; 0 gives a blank date.
Date date_from(DateValue value);

/// An activity date: eight digits that name a day of the calendar.
bool chkdate3(const DateParts& date);
/// A birth date as it is typed: a day of the calendar, or a year with or without its month, or nothing
/// stated.
bool chkdate2(const DateParts& date);
/// A birth date as it is stored: a complete one must also lie in the 110 years up to the collection year.
bool chkdate1(const DateParts& date, const Text<4>& ref_yr);

/// Completes a year of one to three characters: 9, 09 and 009 are all 2009. Any other stays as it is.
void complete_year(Text<4>& year);
/// Puts zeros in front of what was typed into a day, month or hours box. A blank box stays blank.
void complete_with_zeros(TextRef box);

}  // namespace quendra
