/*
 * Runs the menu's button for the puzzle of the day on top of the controller's daily puzzle. A tap
 * plays today's level if it is ready and otherwise starts making it; update() then polls the work,
 * shows how far it is and, when it is done, starts the puzzle if the tap came from this button.
 * The label and the bar may both be absent, and the work goes on without them.
 */
#include "menus/daily_button.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"

namespace sd {

void DailyButton::fields(FieldVisitor& v) {
    v.visit("label", label);
    v.visit("bar", bar);
}

const OperationTable& DailyButton::operations() const {
    static const OperationTable table = OperationTable().add("Play", &DailyButton::Play);
    return table;
}

void DailyButton::start() { showResting(); }

// The work goes on while the player looks around the menu; once it is done the puzzle starts, if
// the player asked for it here.
void DailyButton::update() {
    GameController* controller = GameController::Instance;
    // Leaving early while nothing is being made also keeps the kNotMade text in place until the
    // next tap.
    if (!controller || !controller->daily.making()) return;
    if (controller->daily.poll(world())) {
        showResting();
        if (playWhenMade_) controller->PlayDaily();
        return;
    }
    // A false poll() means either still at work or failed; asking making() again after it tells
    // the two apart.
    if (controller->daily.making()) {
        showMaking(controller->daily.progress(world()));
        return;
    }
    // It could not be made (offline before its maker was ever fetched): the button says so, and a
    // tap tries again.
    playWhenMade_ = false;
    // Hides the bar, since making() is false by now; the resting text it sets is replaced on the
    // next line.
    showResting();
    if (Text* text = label ? label->get<Text>() : nullptr) text->text = kNotMade;
}

void DailyButton::Play() {
    GameController* controller = GameController::Instance;
    if (!controller) {
        world().log().error("DailyButton: no GameController to make the puzzle of the day");
        return;
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    CalendarDate today = DailyPuzzle::today(world());
    if (controller->daily.level(today)) {
        controller->PlayDaily();
    } else if (controller->daily.make(world(), today)) {
        // A new button starts with this false, so work already under way when the menu loads ends
        // in the resting label, not in a sudden start of the puzzle.
        playWhenMade_ = true;
        showMaking(0);
    }
}

// Done today wins over the streak: done with a streak of 3 reads "Daily: done, 3 days in a row",
// not done reads "Daily: keep your 3 days going".
std::string DailyButton::restingText(bool doneToday, int streak) {
    std::string days = std::to_string(streak) + (streak == 1 ? " day" : " days");
    if (doneToday) return "Daily: done, " + days + " in a row";
    if (streak > 0) return "Daily: keep your " + days + " going";
    return "Daily: a new puzzle";
}

void DailyButton::showResting() {
    GameController* controller = GameController::Instance;
    CalendarDate today = DailyPuzzle::today(world());
    bool doneToday = DailyPuzzle::done(world().prefs(), today);
    int streak = DailyPuzzle::streak(world().prefs(), today);
    if (Text* text = label ? label->get<Text>() : nullptr) text->text = restingText(doneToday, streak);
    // Work begun before this menu was loaded keeps its bar; update() then fills it.
    if (bar) bar->setActive(controller && controller->daily.making());
}

void DailyButton::showMaking(float progress) {
    // Rounded to the nearest whole, so 0.375 reads 38%, while the bar gets the exact share.
    int percent = static_cast<int>(std::lround(progress * 100));
    if (Text* text = label ? label->get<Text>() : nullptr)
        text->text = "Making today's puzzle " + std::to_string(percent) + "%";
    if (!bar) return;
    bar->setActive(true);
    if (Image* fill = bar->get<Image>()) fill->fillAmount = progress;
}

}  // namespace sd
