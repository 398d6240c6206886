// The play screen: the board of one level - two versions of one picture, each with five clickable
// difference areas - and everything that happens on it. Its behaviour is split by concern:
//   game_play_board.cpp      set-up of the board, the check-box row's height
//   game_play_taps.cpp       the every-frame step, taps told from gestures, wrong taps, finds
//   game_play_zoom.cpp       the view both pictures share: pinch, pan, double tap, wheel, keys
//   game_play_countdown.cpp  the 120-second clock and the level-failed pop-up (no clock at all
//                            when the player chose the relaxed way to play)
//   game_play_hints.cpp      the hint button and the hints a rewarded video pays for
//   game_play_level_end.cpp  the level-complete and level-failed screens, navigation, pause
#pragma once

#include <string>
#include <vector>

#include <optional>

#include "gameplay/mark_positions.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"
#include "gameplay/picture_view.h"
#include "platform/services/pointer_state.h"

namespace sd {

struct DailyLevel;

class GamePlay : public ComponentOf<GamePlay, Behaviour> {
public:
    static constexpr const char* kTypeName = "GamePlay";
    // Delayed calls of the play object.
    static constexpr const char* kCountDown = "CountDown";
    static constexpr const char* kShowLevelCompletedScreen = "ShowLevelCompletedScreen";
    static constexpr const char* kStartLevelCompleteAnim = "StartLevelCompleteAnim";
    static constexpr const char* kStartLevelFailedAnim = "StartLevelFailedAnim";

    static constexpr int TOTAL_MARKS = 5;
    static constexpr int kStartSeconds = 120;
    static constexpr int kWrongTapPenalty = 15;
    // From this many seconds left the clock hurries: its sound, its warning look.
    static constexpr int kFastTimerSeconds = 30;
    // A second tap this soon after a first one, close to it, makes the two a double tap.
    static constexpr double kDoubleTapSeconds = 0.3;

    std::vector<MarkPositions> markPositions;
    ObjectRef topObject;
    ObjectRef bottomObject;
    std::vector<ObjectRef> topMarks;
    std::vector<ObjectRef> bottomMarks;
    ObjectRef topPanel;
    int markCounter = 0;
    int found = 0;
    ObjectRef canvas;
    float topPanelYPos = 0;
    ObjectRef trailParticle;
    std::vector<ObjectRef> checkBoxes;
    float topObjectPositionY = 0;
    float bottomObjectPositionY = 0;
    int seconds = kStartSeconds;
    ObjectRef timerText;
    ObjectRef wrongAnim;
    ObjectRef LevelCompletedPanel;
    ObjectRef GameCompletedPanel;  // opens instead of LevelCompletedPanel on the last level
    ObjectRef LevelFailedPanel;
    ObjectRef pausePrefab;
    ObjectRef penaltyText;  // "−15" by the clock after a wrong tap, for a moment
    // A completed level earns three stars with this many seconds left or more, two with
    // twoStarSeconds or more, one otherwise.
    int threeStarSeconds = 60;
    int twoStarSeconds = 30;

    void fields(FieldVisitor& v) override;
    void runtimeFields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

    // ---- taps and marks
    bool IsPointerOverUIObject() const;
    void ShowMark(int index, bool fromTopPicture);
    Routine MoveOverSeconds(ObjectRef objectToMove, Vec3 startPos, Vec3 end, float duration);
    // The trail's flight; once there it stays on its check box as the box's tick.
    Routine FlyToCheckBox(ObjectRef trail, Vec3 startPos, Vec3 end, ObjectRef box);
    Routine ShowScaleUpDownOfMarks();

    // ---- zoom
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // What the pictures show now, and where their easing goes.
    const PictureView& view() const { return view_; }
    const PictureView& viewGoal() const { return viewGoal_; }
    // Eases back to the whole pictures: the level's end, the view of the missed differences.
    void showWholePictures() { viewGoal_ = {}; }

    // ---- countdown
    void StopTimer();
    void ResumeTimer();
    void TimeCompletedPopUp();

    // ---- the second chance: once a level, a rewarded video buys a level whose time ran out
    // kMoreTimeSeconds more, its finds kept
    static constexpr int kMoreTimeSeconds = 60;
    static constexpr const char* kMoreTimeButton = "BG/MoreTime";  // on the level-failed pop-up
    void MoreTime();
    void ResumeWithMoreTime();
    // Whether the level-failed pop-up may offer more time now, a video being ready aside.
    bool moreTimeOffered() const;

    // ---- hints
    void ShowHideHintButton();
    void Hint();
    void showHint();

    // ---- level end and navigation
    void ShowLevelCompletedScreen();
    void Replay();
    void NextLevel();
    void MainMenu();
    void RestartLevel();
    void ShowPauseMenu();

    // Whether the fifth difference has been found: from then on the board takes no penalty and
    // the pause stays shut, so nothing can cancel the level-complete screen still on its way.
    bool levelCompleted() const { return markCounter >= TOTAL_MARKS; }
    // Whether an end pop-up has opened on this board (and it has not gone on with more time since).
    bool levelEnded() const { return levelEnded_; }
    // Whether this board is played the relaxed way: its clock stands still and a wrong tap costs
    // nothing, so the level cannot fail by time.
    bool relaxed() const { return relaxed_; }

    // The stars the level earns when completed now (none on a relaxed board, one after more time).
    int starsEarned() const;

    // "0m:ss" as the countdown display shows a remaining time.
    static std::string formatTime(int remaining);
    // The check-box row's offset below the canvas's top edge for a screen of that shape.
    static float checkBoxRowOffset(float screenRatio);

private:
    void InitGamePlay(int index);
    std::string levelDataProblem(int index) const;
    const DailyLevel* dailyLevel() const;
    const MarkPositions* positionsFor(int index) const;
    void refuseLevel(int index, const std::string& problem);
    void setUpArea(SceneObject& area, int k, const MarkPositions& level, bool top);
    void computeTopPanelYPos();
    void followScreenShape();
    Vec3 checkBoxPosition(std::size_t box) const;
    bool isGuessAt(Vec2 screenPoint) const;
    void followPointer();
    void judgeTap(Vec2 pressedAt, Vec2 liftedAt);
    bool findAt(Vec2 screenPoint);
    void chargePendingMiss();
    void wrongTap(Vec2 local);
    SceneObject* pictureUnder(Vec2 screenPoint) const;
    Vec2 frameLocal(Vec2 screenPoint) const;
    Vec2 pictureSize() const;
    void gestureStep(const PointerState& pointer);
    void wheelAt(Vec2 screenPoint, float steps);
    void toggleZoomAt(Vec2 screenPoint);
    bool keysZoom() const;
    void bringIntoView(int difference);
    void easeView();
    void applyView();
    int differenceToHint() const;
    void StartTimer();
    void scheduleTick();
    void CountDown();
    void showTime();
    Routine BeatClock(ObjectRef display, int beat);
    Routine ShowPenalty(int shown);
    void ShowHideMoreTimeButton();
    Routine HideAfterClosing(ObjectRef popUp);
    SceneObject* completedPanel() const;
    void showResults(SceneObject& panel, int stars);
    void StartLevelCompleteAnim();
    void StartLevelFailedAnim();
    Routine FadeInFailedImage(ObjectRef failed, float duration);
    void countLevelEnd();

    // Where a press that may become a gesture stands: on which picture it came down, and where its
    // finger and the second finger were in the last frame.
    struct Press {
        ObjectRef picture;
        Vec2 last;
        std::optional<Vec2> lastSecond;
    };
    // A tap that may be the first of a double tap, and the miss it will cost unless it is.
    struct FirstTap {
        Vec2 at;  // screen pixels
        double time = 0;
        std::optional<Vec2> miss;  // the canvas point to charge, when the tap found nothing
    };

    PictureView view_;             // what both pictures show
    PictureView viewGoal_;         // where the view eases to
    std::vector<Vec2> areaHomes_;  // area k's place in either picture at 1x
    Press press_;
    std::optional<FirstTap> firstTap_;
    int clockBeats_ = 0;            // the low-time beats of the display so far
    int penaltiesShown_ = 0;        // the penalties shown by the clock so far
    Vec3 penaltyAt_;                // where the penalty shows before it rises
    bool relaxed_ = false;          // as the player's setting was when the board was set up
    Vec2 laidOutFor_;               // the canvas size the positions read off the layout hold for
    bool levelEnded_ = false;       // an end pop-up has opened on this board
    bool levelEndCounted_ = false;  // and the advertisement pacing has counted it
    bool failedShown_ = false;      // the level-failed pop-up shows its stars and count
    bool moreTimeUsed_ = false;     // the second chance of this board is spent
    Color timerColour_;             // the display's colour before the clock hurried
};

}  // namespace sd
