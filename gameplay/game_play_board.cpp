#include "gameplay/game_play.h"

namespace sd {
}  // namespace sd
namespace sd {
void GamePlay::awake() {}
void GamePlay::onEnable() {}
void GamePlay::start() {}
void GamePlay::InitGamePlay(int) {}
void GamePlay::setUpArea(SceneObject&, int, Vec2, bool) {}
void GamePlay::computeTopPanelYPos() {}
float GamePlay::checkBoxRowOffset(float) { return -130; }
}  // namespace sd
