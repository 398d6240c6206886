#include "progress/game_controller.h"

#include <algorithm>
#include <limits>

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/store/preference_store.h"
#include "platform/scene/world.h"
#include "screen/screen_shape.h"

namespace sd {

GameController* GameController::Instance = nullptr;

void GameController::runtimeFields(FieldVisitor& v) {
    v.visitObjectOf("Instance", Instance);
    v.visit("currentLevelClicked", currentLevelClicked);
    v.visit("levelUnlocked", levelUnlocked);
    std::string levelKey = LEVEL;
    v.visit("LEVEL", levelKey);
    int maxLevels = MaxLevels;
    v.visit("MaxLevels", maxLevels);
    v.visit("adsCounter", adsCounter);
    v.visit("playingDaily", playingDaily);
}

const OperationTable& GameController::operations() const {
    static const OperationTable table =
        OperationTable()
            .add("IncrementLevel", &GameController::IncrementLevel)
            .add("SetCurrentLevelClicked", &GameController::SetCurrentLevelClicked)
            .add("SetPageNo", &GameController::SetPageNo)
            .add("openMoreGames", &GameController::openMoreGames)
            .add("ShowNormalAd", &GameController::ShowNormalAd)
            .add("ShowRewardedAd", &GameController::ShowRewardedAd)
            .add("PlayDaily", &GameController::PlayDaily);
    return table;
}

// The controller may sit in every scene that needs it; only the first one created lives on. Another
// copy of the game that shares the store may be further on: no save of this one takes the level back.
void GameController::awake() {
    if (!Instance) {
        Instance = this;
        world().keepAcrossLoads(&object());
        world().prefs().keepHighest(LEVEL);
        for (int level = 1; level <= levels::kCount; ++level) world().prefs().keepHighest(starsKey(level));
    } else if (Instance != this) {
        world().remove(&object());
    }
}

void GameController::start() {
    world().ads().initialize(world().resources().setting("advertisingGameId"), false);
}

// A world that ends takes its controller with it; the next world starts without one.
void GameController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- level progress

// The game never stores a level below 1; a damaged store that holds one would lock every level
// (and take the page arithmetic below the smallest int), so it reads as level 1.
int GameController::GetLevelUnlocked() {
    levelUnlocked = std::max(world().prefs().getInt(LEVEL, 1), 1);
    return std::min(levelUnlocked, MaxLevels);
}

// A store edited to the largest int stays there: the level never wraps round to a negative one.
void GameController::IncrementLevel() {
    if (currentLevelClicked >= levelUnlocked && levelUnlocked < std::numeric_limits<int>::max())
        levelUnlocked += 1;
    world().prefs().setInt(LEVEL, levelUnlocked);
    world().prefs().save();
}

void GameController::SetCurrentLevelClicked(int level) {
    currentLevelClicked = level;
    playingDaily = false;
}

int GameController::GetLevelNo() const { return currentLevelClicked; }

// The bound is the catalogue's fixed number of levels, not MaxLevels.
int GameController::getNextLevel() {
    if (currentLevelClicked < levels::kCount) currentLevelClicked += 1;
    return currentLevelClicked;
}

void GameController::SetPageNo(int index) {
    world().prefs().setInt(kCurrentPage, index);
    world().prefs().save();
}

// Six levels a page; each test reads the store afresh.
int GameController::GetPageNo() {
    if ((GetLevelUnlocked() - 1) / 6 == 0) return 1;
    if ((GetLevelUnlocked() - 1) / 6 == 1) return 2;
    if ((GetLevelUnlocked() - 1) / 6 == 2) return 3;
    if ((GetLevelUnlocked() - 1) / 6 == 3) return 4;
    return 5;
}

void GameController::openMoreGames() {}

bool GameController::IsRelaxed() const { return world().prefs().getInt(kRelaxedKey, 0) == 1; }

void GameController::IsRelaxed(bool on) {
    world().prefs().setInt(kRelaxedKey, on ? 1 : 0);
    world().prefs().save();
}

// ---- stars

std::string GameController::starsKey(int level) { return "stars_" + std::to_string(level); }

// A store edited by hand reads within what a level can earn.
int GameController::GetBestStars(int level) {
    return std::clamp(world().prefs().getInt(starsKey(level), 0), 0, kMostStars);
}

void GameController::RecordStars(int level, int stars) {
    if (level < 1 || level > levels::kCount) return;
    stars = std::clamp(stars, 0, kMostStars);
    if (stars > GetBestStars(level)) world().prefs().setInt(starsKey(level), stars);
}

int GameController::TotalBestStars() {
    int total = 0;
    for (int level = 1; level <= levels::kCount; ++level) total += GetBestStars(level);
    return total;
}

// ---- the puzzle of the day

void GameController::PlayDaily() {
    if (!daily.level(DailyPuzzle::today(world()))) {
        world().log().error("GameController: today's puzzle is not made yet");
        return;
    }
    playingDaily = true;
    world().loadScene(MainMenu::playSceneFor(screen_shape::ratio(world().screen())));
}

const DailyLevel* GameController::dailyLevel() const { return playingDaily ? daily.made() : nullptr; }

// The puzzle of the day unlocks nothing: its date is kept as done, with the best stars it earned
// (1 for one played the relaxed way, which earns none).
void GameController::RecordDaily(int stars) {
    const DailyLevel* puzzle = dailyLevel();
    if (!puzzle) return;
    std::string key = DailyPuzzle::resultKey(puzzle->date);
    int best = std::max({world().prefs().getInt(key, 0), std::clamp(stars, 1, kMostStars)});
    world().prefs().setInt(key, best);
    world().prefs().save();
}

// ---- advertising

// Every third level end of the run, completed or failed alike, asks for an interstitial.
void GameController::ShowNormalAd() {
    adsCounter = adsCounter + 1;
    if (adsCounter % 3 == 0) world().ads().show();
}

bool GameController::CheckForReWardedAd() { return world().ads().isReady(kRewardedVideo); }

void GameController::ShowRewardedAd() { ShowRewardedAdFor(Reward::Hint); }

void GameController::ShowRewardedAdFor(Reward reward) {
    reward_ = reward;
    ShowOptions options;
    options.resultCallback = [this](ShowResult result) { HandleShowResult(result); };
    world().ads().show(kRewardedVideo, std::move(options));
}

void GameController::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            world().log().info("The ad was successfully shown.");
            if (auto* gamePlay = world().findObjectOfType<GamePlay>()) {
                if (reward_ == Reward::MoreTime) gamePlay->ResumeWithMoreTime();
                else gamePlay->showHint();
            }
            break;
        case ShowResult::Skipped:
            world().log().info("The ad was skipped before reaching the end.");
            break;
        case ShowResult::Failed:
            world().log().error("The ad failed to be shown.");
            break;
    }
}

}  // namespace sd
