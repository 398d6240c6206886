// Setting up the board: the level's two pictures, the ten difference areas at the level's
// positions wired to their finds, the check-box row, and the start of the countdown - or, where the
// level's data cannot place every area, the refusal to start it.
#include <algorithm>
#include <cstdio>

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"
#include "screen/screen_shape.h"

namespace sd {

namespace {
std::string describe(const Rect& r) {
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width,
                  r.height);
    return text;
}

// What keeps the first `areas` positions from each placing a difference the player can tap: one
// off either picture (its centre outside the picture's rectangle), or two in the same place.
std::string placementProblem(const std::vector<Vec2>& positions, std::size_t areas,
                             std::initializer_list<const SceneObject*> pictures) {
    for (std::size_t k = 0; k < areas; ++k) {
        Vec2 p = positions[k];
        for (const SceneObject* picture : pictures)
            if (picture->rect() && !picture->rect()->rect().contains(p))
                return "position " + std::to_string(k) + " (" + formatFloat(p.x) + ", " + formatFloat(p.y) +
                       ") lies off the picture";
        for (std::size_t j = 0; j < k; ++j)
            if ((p - positions[j]).length() < 1.0f)
                return "positions " + std::to_string(j) + " and " + std::to_string(k) + " are the same";
    }
    return {};
}
}  // namespace

void GamePlay::awake() {
    topMarks = {};
    bottomMarks = {};
    checkBoxes = {};
    if (auto* display = timerText ? timerText->get<Text>() : nullptr) timerColour_ = display->color;
    if (penaltyText) penaltyAt_ = penaltyText->localPosition();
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
    if (canvas && canvas->rect()) laidOutFor_ = canvas->rect()->size();
    ShowHideHintButton();
}

// A phone turned or a window resized mid-level: the same board in the layout the new shape plays
// in, with everything found, ticked, lit, counted and open so far kept (World::relayout). What
// set-up read off the layout is read again once the canvas has its new size.
void GamePlay::followScreenShape() {
    const std::string& scene = world().activeSceneName();
    if (sd::MainMenu::isPlayScene(scene)) {
        std::string wanted = sd::MainMenu::playSceneFor(world().screen());
        if (wanted != scene) world().relayout(wanted);
    }
    if (!canvas || !canvas->rect() || canvas->rect()->size() == laidOutFor_) return;
    laidOutFor_ = canvas->rect()->size();
    computeTopPanelYPos();
    if (topObject) topObjectPositionY = topObject->localPosition().y;
    if (bottomObject) bottomObjectPositionY = bottomObject->localPosition().y;
}

// Set-up adds to what an earlier set-up of this object made: the lists grow and every area gets
// one more click handler. The counts found are kept.
void GamePlay::InitGamePlay(int index) {
    std::string topPath = levels::topPicture(index);
    std::string bottomPath = levels::bottomPicture(index);
    SceneObject* top = object().findChild("Top");
    SceneObject* bottom = object().findChild("Bottom");
    topObject = top ? top->ref() : ObjectRef();
    bottomObject = bottom ? bottom->ref() : ObjectRef();
    std::string problem = levelDataProblem(index);
    if (!problem.empty()) {
        refuseLevel(index, problem);
        return;
    }
    const DailyLevel* daily = dailyLevel();
    if (auto* image = topObject->get<Image>())
        image->sprite = daily ? daily->top : world().resources().sprite(topPath);
    if (auto* image = bottomObject->get<Image>())
        image->sprite = daily ? daily->bottom : world().resources().sprite(bottomPath);
    topObjectPositionY = topObject->localPosition().y;
    bottomObjectPositionY = bottomObject->localPosition().y;

    const MarkPositions& level = *positionsFor(index);
    // Each level starts with the whole pictures in view.
    view_ = viewGoal_ = {};
    areaHomes_.clear();
    for (int k = 0; k < topObject->childCount(); ++k) setUpArea(*topObject->child(k), k, level, true);
    for (int k = 0; k < bottomObject->childCount(); ++k) setUpArea(*bottomObject->child(k), k, level, false);

    SceneObject* row = topPanel ? topPanel->findChild("CorrectDetection") : nullptr;
    if (!row)
        world().log().error("GamePlay: topPanel needs a child \"CorrectDetection\" with the check boxes");
    for (int i = 0; row && i < row->childCount(); ++i) checkBoxes.push_back(row->child(i)->ref());

    seconds = kStartSeconds;
    relaxed_ = GameController::Instance && GameController::Instance->IsRelaxed();
    StartTimer();
    std::string named = daily ? std::string("The puzzle of the day") : "Level " + std::to_string(index);
    world().platform().announce(named + ": find the five differences" +
                                (relaxed_ ? ", without a clock" : ", in two minutes"));
}

// What keeps the level from being played, or nothing: without both pictures, without a position
// for every difference area, or with one off the pictures or two in one place, some difference
// could never be found.
std::string GamePlay::levelDataProblem(int index) const {
    if (!topObject || !bottomObject) return "the play object needs the children \"Top\" and \"Bottom\"";
    const MarkPositions* level = positionsFor(index);
    if (!level)
        return "markPositions has no entry for it (" + std::to_string(markPositions.size()) + " entries)";
    std::size_t positions = level->Positions.size();
    int areas = std::max(topObject->childCount(), bottomObject->childCount());
    if (positions < static_cast<std::size_t>(areas))
        return "it has " + std::to_string(positions) + " positions for " + std::to_string(areas) +
               " difference areas";
    return placementProblem(level->Positions, static_cast<std::size_t>(areas),
                            {topObject.get(), bottomObject.get()});
}

// The puzzle of the day when that is what is played, or null for a numbered level.
const DailyLevel* GamePlay::dailyLevel() const {
    return GameController::Instance ? GameController::Instance->dailyLevel() : nullptr;
}

// The positions of the level to set up: the puzzle of the day's, or those of numbered level
// `index` (null when the level table has none for it).
const MarkPositions* GamePlay::positionsFor(int index) const {
    if (const DailyLevel* daily = dailyLevel()) return &daily->positions;
    if (index < 1 || index > static_cast<int>(markPositions.size())) return nullptr;
    return &markPositions[static_cast<std::size_t>(index - 1)];
}

// A level that cannot be completed is not started: no clock runs, and the player is taken back to
// the level select, where every other level still plays.
void GamePlay::refuseLevel(int index, const std::string& problem) {
    world().log().error("GamePlay: level " + std::to_string(index) + " cannot be started: " + problem +
                        "; back to the main menu");
    world().loadScene("MainMenu");
}

// Difference k of either picture: placed at the level's position k, as large as its difference
// where the level says, not found, no hint, and its click a find of k. Each handler keeps its own k.
void GamePlay::setUpArea(SceneObject& area, int k, const MarkPositions& level, bool top) {
    auto slot = static_cast<std::size_t>(k);
    Vec2 p = level.Positions[slot];
    area.setLocalPosition({p.x, p.y, 0});
    if (areaHomes_.size() <= slot) areaHomes_.resize(slot + 1);
    areaHomes_[slot] = p;
    if (slot < level.Sizes.size() && area.rect()) area.rect()->sizeDelta = level.Sizes[slot];
    if (auto* animator = area.get<Animator>()) animator->setEnabled(false);
    if (auto* button = area.get<Button>()) button->addListener([this, k, top] { ShowMark(k, top); });
    if (SceneObject* hint = area.findChild("Hint")) hint->setActive(false);
    (top ? topMarks : bottomMarks).push_back(area.ref());
}

// The two special play scenes (tall and squat screens) have a lower top bar than the standard one.
float GamePlay::checkBoxRowOffset(float screenRatio) {
    return screen_shape::isTall(screenRatio) || screen_shape::isSquat(screenRatio) ? -90.0f : -130.0f;
}

void GamePlay::computeTopPanelYPos() {
    if (!canvas || !canvas->rect()) {
        world().log().error("GamePlay: canvas needs a screen rectangle to place the check-box row");
        return;
    }
    float height = canvas->rect()->rect().height;
    world().log().info(formatFloat(height));
    topPanelYPos = height * 0.5f + checkBoxRowOffset(screen_shape::ratio(world().screen()));
}

}  // namespace sd
