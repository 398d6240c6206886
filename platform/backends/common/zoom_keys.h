// The keys that zoom the pictures of a level, the same on the desktop and in the browser: + (or =,
// the same key without Shift) zooms in, - zooms out and 0 goes back to the whole pictures. A backend
// hands over the character its key types (a keypad's + - 0 as the same characters); the game's play
// screen does the rest, and leaves the view alone while a pop-up covers the board.
#pragma once

namespace sd {

class World;

// Returns whether the key is one of the zoom's; the play screen may still have had nothing to zoom.
bool pressZoomKey(World& world, char key);

}  // namespace sd
