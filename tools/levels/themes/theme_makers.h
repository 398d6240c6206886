// The individual themes, each set out in a level's layout and variant; themeNamed finds them.
#pragma once

#include "levels/themes/theme.h"

namespace sd::assets {

Theme gardenTheme(const Layout& layout, Variant variant);
Theme villageTheme(const Layout& layout, Variant variant);
Theme forestTheme(const Layout& layout, Variant variant);
Theme beachTheme(const Layout& layout, Variant variant);
Theme seaTheme(const Layout& layout, Variant variant);
Theme kitchenTheme(const Layout& layout, Variant variant);
Theme cityTheme(const Layout& layout, Variant variant);
Theme toyRoomTheme(const Layout& layout, Variant variant);
Theme farmTheme(const Layout& layout, Variant variant);
Theme pondTheme(const Layout& layout, Variant variant);
Theme starryTheme(const Layout& layout, Variant variant);
Theme teaTheme(const Layout& layout, Variant variant);

}  // namespace sd::assets
