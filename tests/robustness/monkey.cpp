/*
 * Drives the real game with random input and tests it against fixed rules after each frame. play()
 * starts a new session when the last has run its time and otherwise calls act(), whose presses,
 * taps, drags and waits all reach the game through frame(). frame() moves the clock on, draws at
 * intervals and runs check(), where noteScenesAndPopUps() must refresh openPopUps_ before
 * checkLevel() reads it. The first call of fail() fills report_.failure; from then on frame() does
 * nothing and play() ends, so the report keeps the state at the break.
 */
#include "tests/robustness/monkey.h"

#include <algorithm>
#include <sstream>

#include "gameplay/game_play.h"
#include "platform/draw/rasterizer.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"

namespace sd::test {

namespace {

constexpr double kSessionSeconds = 300;
constexpr std::size_t kActionsKept = 12;
constexpr std::uint64_t kFramesPerDrawList = 60;      // what the screen shows, once a game second
constexpr std::uint64_t kFramesPerPicture = 60 * 60;  // and drawn into pixels once a game minute
// With the penalty of 15 named in the header this is -14, so a countdown below zero can still be
// within the rule.
constexpr int kLowestCountdown = 1 - GamePlay::kWrongTapPenalty;
// Looked up as the names of active objects. The two level panels are also spelled out in
// noteScenesAndPopUps() and checkLevel(), so a rename has to reach those places too.
constexpr const char* kPopUps[] = {"SettingsPanel", "PausePanel", "LevelCompletedPanel", "LevelFailedPanel"};

// One screen shape for each play scene: the standard, the tall, the squat and the landscape one.
const Screen kScreens[] = {
    {1080, 1920, {0, 0, 1080, 1920}, false},
    {1125, 2436, {0, 102, 1125, 2202}, false},
    {1536, 2048, {0, 0, 1536, 2048}, false},
    {1920, 1080, {0, 0, 1920, 1080}, false},
};

std::size_t objectsIn(const World& world) {
    std::size_t count = 0;
    world.forEachObject([&](SceneObject&) {
        ++count;
        return false;
    });
    return count;
}

std::map<std::string, int> entriesOf(PreferenceStore& prefs) {
    std::map<std::string, int> entries;
    for (const auto& [key, value] : prefs.entries()) entries[key] = value;
    return entries;
}

}  // namespace

std::string MonkeyReport::summary() const {
    std::ostringstream text;
    text << "seed " << seed << ": " << gameSeconds / 3600 << " game hours, " << frames << " frames, "
         << actions << " actions; at most " << mostObjects << " objects; " << levelsCompleted
         << " levels completed, " << levelsFailed << " failed, level " << highestLevel
         << " unlocked at the end\nscenes:";
    for (const auto& [name, loads] : scenes) text << " " << name << " x" << loads;
    text << "\npop-ups:";
    for (const std::string& name : popUps) text << " " << name;
    text << "\n" << (failure.empty() ? "every rule held" : "BROKEN: " + failure);
    return text.str();
}

// The seed goes into the report so that a broken play can be started again from the same random
// numbers.
Monkey::Monkey(std::uint64_t seed) : random_(seed) { report_.seed = seed; }

// The end is counted from the time already played, so a second call goes on where the first
// stopped. The clock is read only between actions: a play can overrun by its last action, which
// may be a wait of about a minute.
void Monkey::play(double gameSeconds) {
    double end = report_.gameSeconds + gameSeconds;
    while (report_.gameSeconds < end && report_.failure.empty()) {
        if (!game_ || report_.gameSeconds >= sessionEnds_) startSession();
        act();
    }
}

// A new run of the app on the next screen shape, with the progress the last run stored.
void Monkey::startSession() {
    // Copied out before the reset destroys the game that owns the store. Resetting first also
    // keeps two games from living at once, which matters with a static such as
    // GameController::Instance.
    std::map<std::string, int> stored = game_ ? entriesOf(game_->prefs()) : std::map<std::string, int>{};
    game_.reset();
    // Sessions 0 to 3 take the four shapes in order and session 4 begins again. Even when each
    // session overruns by a minute, thirty minutes hold five of them, enough for every shape.
    const Screen& screen = kScreens[session_++ % std::size(kScreens)];
    game_ = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen, stored);
    sessionEnds_ = report_.gameSeconds + kSessionSeconds;
    // A pop-up that was open when the last session ended then counts as newly opened if it shows
    // up in this one.
    openPopUps_.clear();
    log("start on " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
    if (!game_->start()) fail("the game does not start");
    // Read before check(), or progress carried over from the last session would look like a level
    // change that no completed level explains.
    storedLevel_ = game_->prefs().getInt(GameController::LEVEL, 1);
    check();
}

void Monkey::act() {
    ++report_.actions;
    // One draw picks the action: 45% a button, 20% a tap, 10% a drag, 23% a short wait and 2% a
    // long one. A pick of 0.7, for example, is a drag.
    float pick = uniform(0, 1);
    if (pick < 0.45f) pressSomeButton();
    else if (pick < 0.65f) tapAnywhere();
    else if (pick < 0.75f) dragAnywhere();
    else if (pick < 0.98f) idle(uniform(0.1f, 3));
    else idle(uniform(10, 60));  // lets a countdown run out now and then
    idle(uniform(0, 0.3f));
}

// A button the player can see: on the advertisement card when one is up, else in the game.
void Monkey::pressSomeButton() {
    World* card = game_->app().ads().cardWorld();
    std::vector<Button*> buttons = (card ? *card : game_->world()).findComponents<Button>();
    // Off the screen (another page of the level carousel) a button is none the player can press.
    const Screen& screen = game_->world().screen();
    // Judged by the middle of the button, where the press will land: one that starts at x = 1000
    // and is 200 wide has its middle at 1100 and is dropped on a screen 1080 wide. The test for a
    // missing rectangle has to come before screenRect() is called on it.
    auto unseen = [&](Button* b) {
        if (!b->enabled() || !b->interactable || !b->object().rect()) return true;
        Rect r = b->object().rect()->screenRect();
        float x = r.x + r.width / 2, y = r.y + r.height / 2;
        return x < 0 || y < 0 || x > static_cast<float>(screen.width) ||
               y > static_cast<float>(screen.height);
    };
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), unseen), buttons.end());
    // Without this the upper bound size() - 1 below would wrap round to a huge index.
    if (buttons.empty()) return tapAnywhere();
    Button* button = buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    Rect r = button->object().rect()->screenRect();
    // Name and position are taken before the first frame, because the press may load another scene
    // and the button must not be touched after that.
    Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    log("press " + button->object().name());
    frame({true, true, false, middle});
    frame({false, false, true, middle});
}

void Monkey::tapAnywhere() {
    Vec2 p = randomPoint();
    log("tap " + toString(Vec3{p.x, p.y, 0}));
    frame({true, true, false, p});
    frame({false, false, true, p});
}

void Monkey::dragAnywhere() {
    Vec2 from = randomPoint(), to = randomPoint();
    // At 60 frames a second this gives about 3 to 60 steps. A drag of 30 steps takes 31 frames:
    // one down, 29 held on the way, and the release at the far end.
    int steps = std::max(1, static_cast<int>(uniform(0.05f, 1) / TestGame::kFrame));
    log("drag " + toString(Vec3{from.x, from.y, 0}) + " to " + toString(Vec3{to.x, to.y, 0}));
    frame({true, true, false, from});
    for (int i = 1; i < steps; ++i)
        frame({true, false, false, lerp(from, to, static_cast<float>(i) / steps)});
    frame({false, false, true, to});
}

void Monkey::idle(float seconds) {
    // Rounds the wait up to whole frames: 0.09 seconds at 60 frames a second plays 6.
    for (int i = 0; i * TestGame::kFrame < seconds && report_.failure.empty(); ++i) frame();
}

void Monkey::frame(PointerState pointer) {
    if (!report_.failure.empty()) return;
    game_->pointerFrame(pointer);
    ++report_.frames;
    report_.gameSeconds += TestGame::kFrame;
    // Drawing comes before the check, so an error line caused by loading a font or picture is
    // caught in the same frame.
    if (report_.frames % kFramesPerDrawList == 0) draw();
    check();
}

// The screen as a player sees it: the draw list (which loads the font and pictures as they are
// first drawn) and, less often, its pixels.
void Monkey::draw() {
    const DrawList& list = game_->app().drawList();
    // draw() itself runs only at multiples of kFramesPerDrawList, so kFramesPerPicture has to stay
    // a multiple of it to keep its own pace.
    if (report_.frames % kFramesPerPicture != 0) return;
    const Screen& screen = game_->world().screen();
    Canvas8 picture = filledCanvas(screen.width, screen.height, 0xff000000u);
    rasterize(list, game_->app().resources().textures(), picture);
}

void Monkey::check() {
    for (const std::string& line : game_->takeLines()) {
        if (line.rfind("error ", 0) == 0) fail("an error line from good content: " + line);
        // Six characters are the length of "scene ", so "scene GamePlay" is counted under
        // "GamePlay".
        if (line.rfind("scene ", 0) == 0) report_.scenes[line.substr(6)] += 1;
    }
    std::size_t objects = objectsIn(game_->world());
    if (World* card = game_->app().ads().cardWorld()) objects += objectsIn(*card);
    report_.mostObjects = std::max(report_.mostObjects, objects);
    if (objects > kMostObjects)
        fail(std::to_string(objects) + " objects, more than " + std::to_string(kMostObjects));
    noteScenesAndPopUps();
    checkLevel();
    checkCountdown();
}

// Pop-ups by their root objects, and the two advertisement cards by their scenes.
void Monkey::noteScenesAndPopUps() {
    std::set<std::string> open;
    for (const char* name : kPopUps)
        if (game_->world().findActiveByName(name)) open.insert(name);
    if (World* card = game_->app().ads().cardWorld()) open.insert(card->activeSceneName());
    for (const std::string& name : open) {
        // Only a pop-up that was closed at the last check counts, so one that stays up for a
        // hundred frames adds one to the totals.
        if (openPopUps_.count(name)) continue;
        report_.popUps.insert(name);
        report_.levelsCompleted += name == "LevelCompletedPanel";
        report_.levelsFailed += name == "LevelFailedPanel";
    }
    openPopUps_ = std::move(open);
}

// The level-complete screen stores the progress as it opens, in the same frame.
void Monkey::checkLevel() {
    int stored = game_->prefs().getInt(GameController::LEVEL, 1);
    report_.highestLevel = std::max(report_.highestLevel, stored);
    if (stored == storedLevel_) return;
    GameController* controller = GameController::Instance;
    if (!openPopUps_.count("LevelCompletedPanel") || !controller) {
        fail("the stored level went from " + std::to_string(storedLevel_) + " to " + std::to_string(stored) +
             " without a completed level");
        return;
    }
    // With level 5 stored, completing level 5 must store 6, while replaying level 3 must leave 5,
    // so any change then breaks the rule. Completing the last level may store MaxLevels + 1.
    int expected = controller->GetLevelNo() >= storedLevel_ ? storedLevel_ + 1 : storedLevel_;
    if (stored != expected || stored > controller->MaxLevels + 1)
        fail("level " + std::to_string(controller->GetLevelNo()) + " completed took the stored level from " +
             std::to_string(storedLevel_) + " to " + std::to_string(stored));
    storedLevel_ = stored;
}

void Monkey::checkCountdown() {
    GamePlay* board = game_->behaviour<GamePlay>();
    if (board && (board->seconds > GamePlay::kStartSeconds || board->seconds < kLowestCountdown))
        fail("the countdown stands at " + std::to_string(board->seconds));
}

void Monkey::fail(const std::string& rule) {
    if (!report_.failure.empty()) return;
    report_.failure = rule + " (scene " + game_->world().activeSceneName() + ", game second " +
                      std::to_string(report_.gameSeconds) + "; last actions:";
    // Oldest first. The list is not cleared at a new session, so it can reach back into the one
    // before.
    for (const std::string& action : lastActions_) report_.failure += " " + action + ";";
    report_.failure += ")";
}

void Monkey::log(const std::string& action) {
    // Logged before the frames of the action run, so a rule broken during them names that action
    // last. Waits are not logged.
    lastActions_.push_back(action);
    if (lastActions_.size() > kActionsKept) lastActions_.pop_front();
}

Vec2 Monkey::randomPoint() {
    const Screen& screen = game_->world().screen();
    // A braced list is evaluated from left to right, so x is drawn before y and a seed keeps
    // giving the same points.
    return {uniform(0, static_cast<float>(screen.width)), uniform(0, static_cast<float>(screen.height))};
}

float Monkey::uniform(float low, float high) {
    // The standard leaves the exact numbers of this distribution to the library, so a seed repeats
    // a play only with the same standard library.
    return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace sd::test
