// A day of the civil calendar, as the player's device names it: for what happens once a day (the
// puzzle of the day). Dates are written and read in one form only, "2027-01-31".
#pragma once

#include <optional>
#include <string>

namespace sd {

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// "2027-01-31" as a date; nothing for any other text or for a day the calendar has not.
std::optional<CalendarDate> parseDate(const std::string& text);
std::string formatDate(const CalendarDate& date);
CalendarDate previousDay(const CalendarDate& date);
// Days from 1970-01-01 (negative before it), for tables of one entry a day.
long daysSinceEpoch(const CalendarDate& date);
CalendarDate dateFromDaysSinceEpoch(long days);

}  // namespace sd
