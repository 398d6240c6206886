// The play screen's data as the scene gives it and the operations buttons and delayed calls reach.
#include "gameplay/game_play.h"

namespace sd {

// Hands each member to the visitor under a fixed key. With a JsonFieldReader the key is looked up
// in the scene's entry and the member is filled from it: an entry whose markPositions includes
// levels.json and selects levels fills the vector of mark positions. Changing a string here
// therefore changes what scene files must say, while renaming a member does not.
void GamePlay::fields(FieldVisitor& v) {
    v.visit("markPositions", markPositions);
    v.visit("topObject", topObject);
    v.visit("bottomObject", bottomObject);
    v.visit("topMarks", topMarks);
    v.visit("bottomMarks", bottomMarks);
    v.visit("topPanel", topPanel);
    v.visit("markCounter", markCounter);
    v.visit("found", found);
    v.visit("canvas", canvas);
    v.visit("topPanelYPos", topPanelYPos);
    v.visit("trailParticle", trailParticle);
    v.visit("checkBoxes", checkBoxes);
    v.visit("topObjectPositionY", topObjectPositionY);
    v.visit("bottomObjectPositionY", bottomObjectPositionY);
    v.visit("seconds", seconds);
    v.visit("timerText", timerText);
    v.visit("wrongAnim", wrongAnim);
    v.visit("LevelCompletedPanel", LevelCompletedPanel);
    v.visit("GameCompletedPanel", GameCompletedPanel);
    v.visit("LevelFailedPanel", LevelFailedPanel);
    v.visit("pausePrefab", pausePrefab);
    v.visit("penaltyText", penaltyText);
    v.visit("threeStarSeconds", threeStarSeconds);
    v.visit("twoStarSeconds", twoStarSeconds);
}

void GamePlay::runtimeFields(FieldVisitor& v) {
    // A copy is visited here, as for the zoom and the centre below, so a visitor that writes to it
    // changes nothing in the game; relaxed_ is passed itself.
    int totalMarks = TOTAL_MARKS;
    v.visit("TOTAL_MARKS", totalMarks);
    v.visit("relaxed", relaxed_);
    float zoom = view_.zoom;
    Vec2 viewCentre = view_.centre;
    v.visit("zoom", zoom);
    v.visit("viewCentre", viewCentre);
}

// Maps operation names to member functions. The table holds no object, so it is built once, on the
// first call, and shared by every GamePlay; being static, it outlives the call that returns a
// reference to it.
const OperationTable& GamePlay::operations() const {
    static const OperationTable table =
        OperationTable()
            .add(kCountDown, &GamePlay::CountDown)
            .add(kShowLevelCompletedScreen, &GamePlay::ShowLevelCompletedScreen)
            .add(kStartLevelCompleteAnim, &GamePlay::StartLevelCompleteAnim)
            .add(kStartLevelFailedAnim, &GamePlay::StartLevelFailedAnim)
            .add("StopTimer", &GamePlay::StopTimer)
            .add("ResumeTimer", &GamePlay::ResumeTimer)
            .add("TimeCompletedPopUp", &GamePlay::TimeCompletedPopUp)
            .add("ShowHideHintButton", &GamePlay::ShowHideHintButton)
            .add("Hint", &GamePlay::Hint)
            .add("MoreTime", &GamePlay::MoreTime)
            .add("showHint", &GamePlay::showHint)
            .add("Replay", &GamePlay::Replay)
            .add("NextLevel", &GamePlay::NextLevel)
            .add("MainMenu", &GamePlay::MainMenu)
            .add("RestartLevel", &GamePlay::RestartLevel)
            .add("ShowPauseMenu", &GamePlay::ShowPauseMenu)
            .add("ZoomIn", &GamePlay::ZoomIn)
            .add("ZoomOut", &GamePlay::ZoomOut)
            .add("ZoomReset", &GamePlay::ZoomReset);
    return table;
}

}  // namespace sd
