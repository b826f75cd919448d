// Dates: their order, their completion and the three checks.
#include "records/dates.h"

#include <gmock/gmock.h>

namespace quendra {
namespace {

TEST(Dates, CompareByYearThenMonthThenDay) {
    // The value puts the year first, so that whole numbers compare in calendar order. As text,
    // "31122008" would come after "01012009".
    EXPECT_EQ(date_value("31122008"), 20081231);
    // A blank date is zero in both directions, which puts it before the real dates.
    EXPECT_EQ(date_value(""), 0);
    EXPECT_EQ(date_from(20090102), "02012009");
    EXPECT_EQ(date_from(0), "");
}

TEST(Dates, EachCheckAcceptsItsOwnKindOfDate) {
    // The checks differ at the edges. A typed birth date may have a blank in front of a one-digit
    // day, a stored one may not. Signs for unknown parts are taken from the left: day, day and
    // month, or the whole date, but not a month or year alone. Stored birth dates are also held to
    // a span: with 2008 given, 01011898 passes while 31121897 and 01012009 do not.
    const struct {
        const char* date;
        bool activity, typed_birth, stored_birth;
    } cases[] = {
        {"29022000", true, true, true},    {"29022008", true, true, true},
        {"29021900", false, false, false}, {"29022007", false, false, false},
        {"30042008", true, true, true},    {"31042008", false, false, false},
        {"00012008", false, false, false}, {"01132008", false, false, false},
        {"1 012008", false, true, false},  {"01012009", true, true, false},
        {"01011898", true, true, true},    {"31121897", true, true, false},
        {"@@@@@@@@", false, true, true},   {"@@@@1975", false, true, true},
        {"@@052050", false, true, true},   {"@@131975", false, false, false},
        {"15@@1975", false, false, false}, {"@@05@@@@", false, false, false},
        {"", false, false, false},
    };
    for (const auto& [date, activity, typed_birth, stored_birth] : cases) {
        SCOPED_TRACE(date);
        // The column order is that of the table above: chkdate3 for activity, chkdate2 for typed
        // and chkdate1 for stored birth dates.
        EXPECT_EQ(chkdate3(DateParts::of(date)), activity);
        EXPECT_EQ(chkdate2(DateParts::of(date)), typed_birth);
        EXPECT_EQ(chkdate1(DateParts::of(date), "2008"), stored_birth);
    }
}

TEST(Dates, ShortYearsAreCompleted) {
    // Short years are filled from the left, so "010" becomes 2010 as "09" becomes 2009. Four
    // digits and a blank are left alone.
    for (const auto& [typed, completed] :
         {std::pair{"9", "2009"}, {"09", "2009"}, {"010", "2010"}, {"1999", "1999"}, {"", ""}}) {
        Text<4> year = typed;
        complete_year(year);
        EXPECT_EQ(year, completed);
    }
}

}  // namespace
}  // namespace quendra
