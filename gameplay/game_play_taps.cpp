#include "gameplay/game_play.h"

namespace sd {
}  // namespace sd
namespace sd {
void GamePlay::update() {}
bool GamePlay::IsPointerOverUIObject() const { return false; }
void GamePlay::ShowMark(int, bool) {}
void GamePlay::wrongTap(Vec2) {}
Routine GamePlay::MoveOverSeconds(ObjectRef, Vec3, Vec3, float) { co_return; }
Routine GamePlay::ShowScaleUpDownOfMarks() { co_return; }
}  // namespace sd
