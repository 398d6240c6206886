/*
 * Checks that dates are read only in the form they are written in, and that stepping back a day
 * agrees with the count of days since 1970. Fixed day numbers anchor the count, as differences
 * alone would miss a constant shift.
 */
#include "platform/time/calendar_date.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

TEST(CalendarDate, ReadOnlyRealDaysInTheirOneForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2000 is a leap year, being divisible by 400, while 1900 is not. The last case is a real day
    // but lies before 1970, so it is refused.
    for (Case c : {Case{"2027-01-01", true}, Case{"2028-02-29", true}, Case{"2000-02-29", true},
                   Case{"2027-02-29", false}, Case{"1900-02-29", false}, Case{"2027-04-31", false},
                   Case{"2027-13-01", false}, Case{"2027-00-10", false}, Case{"27-01-01", false},
                   Case{"2027-1-1", false}, Case{"2027-01-01x", false}, Case{" 2027-01-01", false},
                   Case{"2027/01/01", false}, Case{"", false}, Case{"+027-01-01", false},
                   Case{"2027-01- 1", false}, Case{"1969-12-31", false}}) {
        std::optional<CalendarDate> date = parseDate(c.text);
        EXPECT_EQ(date.has_value(), c.valid) << c.text;
        if (date) {
            EXPECT_EQ(formatDate(*date), c.text);
        }
    }
}

TEST(CalendarDate, StepBackAcrossMonthsYearsAndLeapDays) {
    struct Case {
        CalendarDate day, before;
    };
    for (Case c : {Case{{2027, 3, 15}, {2027, 3, 14}}, Case{{2027, 3, 1}, {2027, 2, 28}},
                   Case{{2028, 3, 1}, {2028, 2, 29}}, Case{{2027, 1, 1}, {2026, 12, 31}},
                   Case{{2027, 5, 1}, {2027, 4, 30}}}) {
        EXPECT_EQ(previousDay(c.day), c.before) << formatDate(c.day);
        EXPECT_EQ(daysSinceEpoch(c.day) - daysSinceEpoch(c.before), 1) << formatDate(c.day);
        EXPECT_EQ(dateFromDaysSinceEpoch(daysSinceEpoch(c.day)), c.day) << formatDate(c.day);
    }
    EXPECT_EQ(daysSinceEpoch({1970, 1, 1}), 0);
    // 57 years of 365 days make 20805, and the 14 leap days from 1972 to 2024 bring it to 20819.
    EXPECT_EQ(daysSinceEpoch({2027, 1, 1}), 20819);
}

}  // namespace
}  // namespace sd
