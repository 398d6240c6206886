// The individual themes, assembled into the level cycle by themes().
#pragma once

#include "levels/theme.h"

namespace sd::assets {

Theme gardenTheme();
Theme villageTheme();
Theme forestTheme();
Theme beachTheme();
Theme seaTheme();
Theme kitchenTheme();
Theme cityTheme();
Theme toyRoomTheme();
Theme farmTheme();
Theme pondTheme();
Theme starryTheme();
Theme teaTheme();

}  // namespace sd::assets
