#include "gameplay/game_play.h"

namespace sd {
}  // namespace sd
namespace sd {
void GamePlay::ShowLevelCompletedScreen() {}
void GamePlay::StartLevelCompleteAnim() {}
void GamePlay::StartLevelFailedAnim() {}
Routine GamePlay::FadeInFailedImage(ObjectRef, float) { co_return; }
void GamePlay::Replay() {}
void GamePlay::NextLevel() {}
void GamePlay::MainMenu() {}
void GamePlay::RestartLevel() {}
void GamePlay::ShowPauseMenu() {}
}  // namespace sd
