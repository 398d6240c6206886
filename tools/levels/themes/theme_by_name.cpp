/*
 * Finds a theme by name, building the themes in list order for the given layout and variant until
 * one matches.
 */
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using ThemeMaker = Theme (*)(const Layout&, Variant);

const std::vector<ThemeMaker> kThemes = {gardenTheme, seaTheme,  villageTheme, kitchenTheme,
                                         forestTheme, cityTheme, beachTheme,   toyRoomTheme,
                                         farmTheme,   teaTheme,  pondTheme,    starryTheme};

}  // namespace

std::optional<Theme> themeNamed(const std::string& name, const Layout& layout, Variant variant) {
    for (ThemeMaker make : kThemes) {
        // A name is known only once its theme is built, so the makers ahead of the match run too.
        Theme theme = make(layout, variant);
        if (name == theme.name) return theme;
    }
    return std::nullopt;
}

}  // namespace sd::assets
