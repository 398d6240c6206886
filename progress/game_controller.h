// The one controller that lives for the whole run: the player's level progress (the highest
// unlocked level, stored under "level", and each level's best stars, under "stars_1" to
// "stars_30"), the level being played, the level-select page, the relaxed way to play (stored
// under "_relaxed_"), and the advertising: interstitials paced to every third level end, and the
// rewarded video that pays for a hint.
#pragma once

#include <string>

#include "platform/ads/advertising.h"
#include "platform/scene/behaviour.h"
#include "progress/daily_puzzle.h"
#include "progress/level_catalogue.h"

namespace sd {

class GameController : public ComponentOf<GameController, Behaviour> {
public:
    static constexpr const char* kTypeName = "GameController";
    static constexpr const char* kCurrentPage = "CurrentPage";
    static constexpr const char* kRewardedVideo = "rewardedVideo";
    static constexpr const char* kRelaxedKey = "_relaxed_";

    // The live controller; the first one created keeps it for the run.
    static GameController* Instance;

    int currentLevelClicked = 0;
    int levelUnlocked = 0;
    static constexpr const char* LEVEL = "level";
    const int MaxLevels = levels::kCount;
    int adsCounter = 0;
    // The puzzle of the day, made once a run, and whether it is the level being played.
    DailyPuzzle daily;
    bool playingDaily = false;

    const OperationTable& operations() const override;
    void runtimeFields(FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- level progress
    int GetLevelUnlocked();
    void IncrementLevel();
    void SetCurrentLevelClicked(int level);
    int GetLevelNo() const;
    int getNextLevel();
    void SetPageNo(int index);
    int GetPageNo();
    void openMoreGames();

    // ---- the puzzle of the day
    // Plays today's puzzle once it is made (DailyButton makes it): its play scene for the screen's
    // shape, with its pictures and differences.
    void PlayDaily();
    // The puzzle being played, or null while a numbered level is.
    const DailyLevel* dailyLevel() const;
    void RecordDaily(int stars);

    // ---- the relaxed way to play: no clock and no penalty, off unless the player chose it; read
    // from the store at each use, written and saved at once
    bool IsRelaxed() const;
    void IsRelaxed(bool on);

    // ---- stars: one to three a completed level earns, the best kept per level
    static constexpr int kMostStars = 3;
    static std::string starsKey(int level);
    // The best stars level `level` has earned, 0 while it has none.
    int GetBestStars(int level);
    // Keeps `stars` as the level's best when they beat it; saved with the next save.
    void RecordStars(int level, int stars);
    // The best stars of every level together.
    int TotalBestStars();

    // ---- advertising
    void ShowNormalAd();
    bool CheckForReWardedAd();
    // What a rewarded video watched to its end pays for: a hint, or more time for a level whose
    // time ran out.
    enum class Reward { Hint, MoreTime };
    void ShowRewardedAd();  // for a hint
    void ShowRewardedAdFor(Reward reward);
    void HandleShowResult(ShowResult result);

private:
    Reward reward_ = Reward::Hint;  // what the video on screen pays for
};

}  // namespace sd
