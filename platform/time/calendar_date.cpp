/*
 * Checks and prints dates, steps back a day, and converts dates to day numbers and back with
 * integer arithmetic alone. The two conversions undo each other, working in 400-year blocks of
 * 146097 days. Only parseDate checks its date; the others expect a real one.
 */
#include "platform/time/calendar_date.h"

#include <cstdio>

namespace sd {

namespace {

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<CalendarDate> parseDate(const std::string& text) {
    CalendarDate date;
    char tail = 0;
    // sscanf alone would skip blanks and take signs, letting "2027- 1-31" through, so each
    // position is checked first.
    bool digitsWhereDigitsGo = text.size() == 10;
    for (std::size_t i = 0; digitsWhereDigitsGo && i < text.size(); ++i) {
        bool dash = i == 4 || i == 7;
        digitsWhereDigitsGo = dash ? text[i] == '-' : text[i] >= '0' && text[i] <= '9';
    }
    if (!digitsWhereDigitsGo ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3)
        return std::nullopt;
    // The month is checked before daysInMonth uses it as a table index.
    if (date.year < 1970 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

std::string formatDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

CalendarDate previousDay(const CalendarDate& date) {
    if (date.day > 1) return {date.year, date.month, date.day - 1};
    if (date.month > 1) return {date.year, date.month - 1, daysInMonth(date.year, date.month - 1)};
    return {date.year - 1, 12, 31};
}

long daysSinceEpoch(const CalendarDate& date) {
    // The calendar counted from 1 March, so that a leap day falls at the end of its year.
    long year = date.month <= 2 ? date.year - 1 : date.year;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1 and
    // yearOfEra 399.
    long era = (year >= 0 ? year : year - 399) / 400;
    long yearOfEra = year - era * 400;
    // March counts as month 0, so 1 April gives (153 + 2) / 5 = 31 days.
    long dayOfYear = (153L * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate dateFromDaysSinceEpoch(long days) {
    long shifted = days + 719468;
    long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    long dayOfEra = shifted - era * 146097;
    // Takes the leap days out before dividing; without the last term, day 146096 would give year
    // 400 instead of 399.
    long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    long monthFromMarch = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    // Months 10 and 11 from March are January and February, which belong to the next calendar
    // year.
    int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

}  // namespace sd
