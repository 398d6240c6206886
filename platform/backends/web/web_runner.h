// The web backend: the game in a browser page, compiled to WebAssembly.
//
// What it does, around the same App as the other backends:
//   - the page's canvas is the screen: its drawing-buffer size in device pixels (CSS size times the
//     device pixel ratio), read every frame, with the notch's safe area from the page's CSS;
//   - the draw list through WebGL;
//   - the first touch (or the mouse's first button) as the game's pointer;
//   - frames on requestAnimationFrame, each one's elapsed time clamped to 0.25 s; none while the page
//     is hidden, so the game clock stands still and the sound is suspended with it;
//   - sound through Web Audio from the world's mixer, once the player's first touch lets it play;
//   - the player's preferences in localStorage;
//   - web addresses in a new tab (the world lets through plain http(s) ones only);
//   - a scene built once the page's packages have brought its files (the splash waits for the
//     menu's itself); sounds asked for before theirs are in are silent until they come;
//   - the scene that follows the first one for certain (the splash's menu) built while the first one is
//     up, once its files are in, so that the switch costs no more than a frame;
//   - the pictures a scene needs that the packages leave out (the level pictures) fetched and
//     decoded before the scene is built, and those it will likely need next while it is played; a
//     scene whose pictures cannot be had, or whose package has failed to come a few times since it
//     was chosen, is not built: one line says why and the player is taken back to the fallback
//     scene, where asking again fetches again (a package is asked for again until it comes);
//   - the pictures the player will want offline kept in the page's offline copy once a scene is up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backends/web/on_demand_pictures.h"

namespace sd {

class ComponentRegistry;

struct WebGame {
    std::function<void(ComponentRegistry&)> registerGame;
    // The pictures, beyond the page's packages, that a scene cannot be built without.
    std::function<std::vector<WebPicture>(const std::string& scene)> neededBy;
    // The pictures the player will likely want soon after a scene is up.
    std::function<std::vector<WebPicture>(const std::string& scene)> likelyAfter;
    // The pictures to keep for playing offline once a scene is up (fetched, not decoded).
    std::function<std::vector<WebPicture>(const std::string& scene)> keptOffline;
    // The scene that will follow a scene whatever the player does ("" when none is sure).
    std::function<std::string(const std::string& scene)> followedBy;
    // The scene the player is taken back to when a scene's pictures cannot be had.
    std::string fallbackScene;
};

// Starts the game on the page's canvas (#canvas); returns at once with the frames scheduled (0), or 1
// after an error line when the browser cannot run it.
int runWeb(const WebGame& game);

}  // namespace sd
