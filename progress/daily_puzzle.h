// The puzzle of the day: one level a date, the same for every player on that date, made on the
// device by the game's level generator, away from the frames (the platform's "daily" work). The
// controller keeps the made puzzle for the run, so a replay does not make it again. A day's result
// is kept under "daily_YYYYMMDD": the stars earned, or 1.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/mark_positions.h"
#include "platform/json/json_value.h"
#include "platform/draw/rasterizer.h"
#include "platform/scene/fields.h"
#include "platform/time/calendar_date.h"

namespace sd {

class PreferenceStore;
class World;

// A made puzzle: its date, where its five differences sit and its two pictures.
struct DailyLevel {
    CalendarDate date;
    MarkPositions positions;
    SpriteRef top;
    SpriteRef bottom;
};

class DailyPuzzle {
public:
    static constexpr const char* kWork = "daily";
    static constexpr const char* kAttemptsFile = "daily_attempts.json";

    // The player's date: the device's calendar, unless the command line fixed it.
    static CalendarDate today(World& world);
    static std::string resultKey(const CalendarDate& date);  // "daily_20270131"
    static bool done(const PreferenceStore& prefs, const CalendarDate& date);
    // The days done one after another up to today, or up to yesterday while today's is still to
    // play: a run the player can still keep going counts.
    static int streak(const PreferenceStore& prefs, const CalendarDate& today);
    // The attempt the content's table (kAttemptsFile, one a day from its "firstDate") names for
    // `date`: the one the build found quickest to pass; 0 for a date outside it or no table.
    static int attemptInTable(const JsonValue* table, const CalendarDate& date);

    // Starts making `date`'s puzzle unless it is made or on its way; false (after an error line)
    // where this platform cannot make it.
    bool make(World& world, const CalendarDate& date);
    bool making() const { return job_ >= 0; }
    float progress(World& world) const;  // 0 to 1 while making
    // Takes the puzzle in once its work is done: true on the frame it becomes ready. A puzzle that
    // could not be made logs one error line and leaves nothing made.
    bool poll(World& world);
    // The made puzzle for `date`, or null.
    const DailyLevel* level(const CalendarDate& date) const;
    // The last puzzle made, whatever its date (one played across midnight stays playable), or null.
    const DailyLevel* made() const { return level_ ? &*level_ : nullptr; }

private:
    bool takeIn(World& world, const std::string& table, std::vector<Canvas8>& pictures);

    int job_ = -1;
    CalendarDate makingDate_;
    std::optional<DailyLevel> level_;
};

}  // namespace sd
