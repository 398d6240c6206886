#include "gameplay/game_play.h"

namespace sd {
}  // namespace sd
namespace sd {
void GamePlay::StartTimer() {}
void GamePlay::CountDown() {}
void GamePlay::StopTimer() {}
void GamePlay::ResumeTimer() {}
void GamePlay::TimeCompletedPopUp() {}
std::string GamePlay::formatTime(int) { return {}; }
}  // namespace sd
