#include "levels/theme.h"
#include "levels/themes_list.h"

namespace sd::assets {

const std::vector<Theme>& themes() {
    // Neighbouring levels never share a theme, and outdoor and indoor pictures alternate.
    static const std::vector<Theme> all = {gardenTheme(), seaTheme(),  villageTheme(), kitchenTheme(),
                                           forestTheme(), cityTheme(), beachTheme(),   toyRoomTheme(),
                                           farmTheme(),   teaTheme(),  pondTheme(),    starryTheme()};
    return all;
}

}  // namespace sd::assets
