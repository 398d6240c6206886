#include "gameplay/game_play.h"

namespace sd {
}  // namespace sd
namespace sd {
void GamePlay::ShowHideHintButton() {}
void GamePlay::Hint() {}
void GamePlay::showHint() {}
}  // namespace sd
