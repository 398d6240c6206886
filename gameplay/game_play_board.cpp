// Setting up the board: the level's two pictures, the ten difference areas at the level's
// positions wired to their finds, the check-box row, and the start of the countdown.
#include <cstdio>

#include "gameplay/game_play.h"
#include "platform/anim/animator.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "progress/game_controller.h"

namespace sd {

namespace {
std::string describe(const Rect& r) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width,
                  r.height);
    return text;
}
}  // namespace

void GamePlay::awake() {
    topMarks = {};
    bottomMarks = {};
    checkBoxes = {};
}

void GamePlay::onEnable() {
    world().log().info(describe(world().screen().safeArea));
    if (!GameController::Instance) {
        world().log().error("GamePlay: no GameController to tell which level to set up");
        return;
    }
    InitGamePlay(GameController::Instance->GetLevelNo());
}

void GamePlay::start() {
    computeTopPanelYPos();
    ShowHideHintButton();
}

// Set-up adds to what an earlier set-up of this object made: the lists grow and every area gets
// one more click handler. The counts found are kept.
void GamePlay::InitGamePlay(int index) {
    std::string topPath = "Top/Level_top_" + std::to_string(index);
    std::string bottomPath = "Bottom/Level_bottom_" + std::to_string(index);
    topObject = object().findChild("Top") ? object().findChild("Top")->ref() : ObjectRef();
    bottomObject = object().findChild("Bottom") ? object().findChild("Bottom")->ref() : ObjectRef();
    if (!topObject || !bottomObject) {
        world().log().error("GamePlay: the play object needs the children \"Top\" and \"Bottom\"");
        return;
    }
    if (auto* image = topObject->get<Image>()) image->sprite = world().resources().sprite(topPath);
    if (auto* image = bottomObject->get<Image>()) image->sprite = world().resources().sprite(bottomPath);
    topObjectPositionY = topObject->localPosition().y;
    bottomObjectPositionY = bottomObject->localPosition().y;

    const std::vector<Vec2>* positions = nullptr;
    if (index >= 1 && index <= static_cast<int>(markPositions.size())) {
        positions = &markPositions[static_cast<std::size_t>(index - 1)].Positions;
    } else {
        world().log().error("GamePlay: markPositions has no entry for level " + std::to_string(index) + " (" +
                            std::to_string(markPositions.size()) +
                            " entries); the areas stay where they are");
    }
    for (int k = 0; k < topObject->childCount(); ++k) setUpArea(*topObject->child(k), k, positions, true);
    for (int k = 0; k < bottomObject->childCount(); ++k)
        setUpArea(*bottomObject->child(k), k, positions, false);

    SceneObject* row = topPanel ? topPanel->findChild("CorrectDetection") : nullptr;
    if (!row)
        world().log().error("GamePlay: topPanel needs a child \"CorrectDetection\" with the check boxes");
    for (int i = 0; row && i < row->childCount(); ++i) checkBoxes.push_back(row->child(i)->ref());

    seconds = kStartSeconds;
    StartTimer();
}

// Difference k of either picture: placed at the level's position k (when the level has its
// positions), not found, no hint, and its click a find of k. Each handler keeps its own k.
void GamePlay::setUpArea(SceneObject& area, int k, const std::vector<Vec2>* positions, bool top) {
    if (positions && k < static_cast<int>(positions->size())) {
        Vec2 p = (*positions)[static_cast<std::size_t>(k)];
        area.setLocalPosition({p.x, p.y, 0});
    } else if (positions) {
        world().log().error("GamePlay: no position for area " + area.name() + " (" +
                            std::to_string(positions->size()) + " positions); it stays where it is");
    }
    if (auto* animator = area.get<Animator>()) animator->setEnabled(false);
    if (auto* button = area.get<Button>()) button->addListener([this, k, top] { ShowMark(k, top); });
    if (SceneObject* hint = area.findChild("Hint")) hint->setActive(false);
    (top ? topMarks : bottomMarks).push_back(area.ref());
}

// The two special play scenes (tall and squat screens) have a lower top bar than the standard one.
float GamePlay::checkBoxRowOffset(float screenRatio) {
    bool tall = screenRatio >= 1.94f;
    bool squat = screenRatio >= 1.2f && screenRatio <= 1.5f;
    return tall || squat ? -90.0f : -130.0f;
}

void GamePlay::computeTopPanelYPos() {
    if (!canvas || !canvas->rect()) {
        world().log().error("GamePlay: canvas needs a screen rectangle to place the check-box row");
        return;
    }
    float height = canvas->rect()->rect().height;
    world().log().info(formatFloat(height));
    const Screen& screen = world().screen();
    float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    topPanelYPos = height * 0.5f + checkBoxRowOffset(ratio);
}

}  // namespace sd
