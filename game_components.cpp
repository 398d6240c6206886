/*
 * Hands the game's behaviour classes to a component registry, one type per call. The classes are
 * template arguments, so their headers are included here, and so is that of the registry, which
 * game_components.h only declares.
 */
#include "game_components.h"

#include "audio/sound_manager.h"
#include "effects/coroutine_utility.h"
#include "gameplay/game_play.h"
#include "gameplay/missed_differences.h"
#include "gameplay/zoom_tip.h"
#include "menus/daily_button.h"
#include "menus/main_menu.h"
#include "menus/pause_screen.h"
#include "menus/pop_up.h"
#include "menus/scroll_panel.h"
#include "menus/settings.h"
#include "menus/splash.h"
#include "platform/scene/component_registry.h"
#include "progress/game_controller.h"
#include "screen/safe_area_new.h"

namespace sd {

void registerGameComponents(ComponentRegistry& registry) {
    // No name is passed, only the type; a new behaviour needs its include above and a line here.
    registry.add<GameController>();
    registry.add<GamePlay>();
    registry.add<MissedDifferences>();
    registry.add<ZoomTip>();
    registry.add<SoundManager>();
    registry.add<CoroutineUtility>();
    registry.add<Splash>();
    registry.add<MainMenu>();
    registry.add<ScrollPanel>();
    registry.add<Settings>();
    registry.add<DailyButton>();
    registry.add<PauseScreen>();
    registry.add<PopUp>();
    registry.add<SafeAreaNew>();
}

}  // namespace sd
