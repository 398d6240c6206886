// The headless runner's script: one command a line, '#' starts a comment, blank lines are skipped;
// a path with spaces is quoted ("/tmp/my shots/level 1.png").
//
//   start                         load the first scene and run one frame
//   wait S | frames N | dt S      run frames for S seconds, N frames; set the frame time
//   load SCENE
//   resize W H                    the screen becomes W x H pixels, all of it safe, from the next
//                                 frame on: a phone turned, a window resized
//   tap X Y | press X Y | release X Y | drag X1 Y1 X2 Y2 [S]  touches, in screen pixels; a tap
//                                 presses and releases in one frame, a drag takes S seconds (0.3)
//   pinch X Y SCALE [S]           two fingers about X Y, 200 pixels apart, move to SCALE times that
//                                 over S seconds (0.5), and lift
//   wheel X Y STEPS               the mouse wheel turned STEPS notches at X Y (up, away: positive)
//   tap-object PATH               tap the middle of an object's rectangle
//   call TYPE.OPERATION [INT]     a behaviour's public operation, as a button would call it
//   ads ready on|off | ads next finished|skipped|failed
//   prefs KEY INT | prefs-dump
//   print PATH | inspect TYPE | screenshot FILE | quit
//
// The runner plays as a phone does, by touch: the tip level 1 shows a new player says "Pinch to
// zoom" ("prefs _zoom_tip_ 1" plays as one who has had it). The zoom's keys are the desktop's and
// the browser's: "call GamePlay.ZoomIn" (ZoomOut, ZoomReset) does what + (-, 0) does.
//
// Scripts come from people and from fuzzers alike, so parsing checks everything, never crashes and
// does a bounded amount of work per byte; and every time and count a line takes is bounded, so that
// each command runs a bounded number of frames (at most an hour of game time at 1000 frames a
// second) and no arithmetic on its numbers overflows.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sd {

inline constexpr double kLongestWait = 3600;                        // seconds, for wait and drag
inline constexpr double kShortestFrame = 0.001, kLongestFrame = 1;  // seconds, for dt
inline constexpr int kMostFrames = 1000000;                         // for frames
inline constexpr double kFarthestPixel = 1e6;                       // either way, for touches
inline constexpr double kLeastPinch = 0.1, kMostPinch = 10;         // for pinch's scale
inline constexpr double kMostWheelSteps = 100;                      // either way, for wheel
inline constexpr std::size_t kLargestScript = 1 << 20;              // bytes

struct ScriptCommand {
    enum class Kind {
        Start,
        Wait,
        Frames,
        Dt,
        Load,
        Resize,
        Tap,
        Press,
        Release,
        Drag,
        Pinch,
        Wheel,
        TapObject,
        Call,
        AdsReady,
        AdsNext,
        Prefs,
        PrefsDump,
        Print,
        Inspect,
        Screenshot,
        Quit
    };
    Kind kind;
    int line = 0;  // 1-based line number in the script
    // wait S; frames N; dt S; resize W H; tap, press, release X Y; drag X1 Y1 X2 Y2 [S];
    // pinch X Y SCALE [S]; wheel X Y STEPS; call's INT; prefs' INT.
    // Doubles, so that every 32-bit integer is held exactly.
    std::vector<double> numbers;
    // load SCENE; tap-object PATH; call TYPE.OPERATION; prefs KEY; print PATH; inspect TYPE;
    // screenshot FILE; ads ready "on"/"off"; ads next "finished"/"skipped"/"failed".
    std::string text;
};

struct ScriptError {
    int line;             // 1-based
    std::string message;  // what is wrong with that line, e.g. "wait needs ..., got 'abc'"
};

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::string_view text);

}  // namespace sd
