// The sound, music and relaxed switches of the settings pop-up, each on and off, resting and pressed.
#include <numbers>

#include "raster/steady_math.h"
#include "ui/sprite.h"
#include "ui/ui_kit.h"

namespace sd::assets::ui {

namespace {

// Draws each switch as a raised disc, green when on and grey when off, with its icon on top and a
// cross added in the off state. addToggles passes the icon as a function together with its
// offsets, and toggle moves both icon and cross with the face when the disc is pressed.
constexpr Vec2 kCentre{110, 102};
constexpr float kRadius = 92;
constexpr Lift kToggleRaised{12, 0};
// Lip and sink add up to 12 here as in kToggleRaised, so the lip's foot stays at y 206 when the
// switch is pressed.
constexpr Lift kTogglePressed{5, 7};

void speaker(Painter& painter, Vec2 c) {
    Path body = Path::polygon({c + Vec2{-44, -14}, c + Vec2{-26, -14}, c + Vec2{0, -38}, c + Vec2{0, 38},
                               c + Vec2{-26, 14}, c + Vec2{-44, 14}});
    iconShape(painter, body);
}

void soundWaves(Painter& painter, Vec2 c) {
    iconLine(painter, arcPoints(c + Vec2{4, 0}, 18, -0.9f, 0.9f, 12), 8);
    iconLine(painter, arcPoints(c + Vec2{4, 0}, 36, -0.9f, 0.9f, 16), 8);
}

void note(Painter& painter, Vec2 c) {
    Path beam = Path::polygon({c + Vec2{-18, -40}, c + Vec2{30, -52}, c + Vec2{30, -36}, c + Vec2{-18, -24}});
    beam.add(Path::rect(c.x - 18, c.y - 36, 9, 62));
    beam.add(Path::rect(c.x + 21, c.y - 48, 9, 62));
    beam.add(Path::ellipse(c + Vec2{-28, 26}, 15, 11, -0.4f));
    beam.add(Path::ellipse(c + Vec2{11, 14}, 15, 11, -0.4f));
    iconShape(painter, beam);
}

// No end to the time: the relaxed way to play.
void infinity(Painter& painter, Vec2 c) {
    constexpr int kSteps = 64;
    constexpr float kHalfWidth = 46;
    std::vector<Vec2> loop;
    // Traces a figure of eight, stretched 1.3 times in height. i = 0 gives (46, 0), i = 8 about
    // (21.7, 19.9), and i = 16 the crossing at the centre. i = 64 would repeat the first point, so
    // the loop stops before it.
    for (int i = 0; i < kSteps; ++i) {
        float t = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSteps;
        float sin = steadySin(t), cos = steadyCos(t);
        float d = 1 + sin * sin;
        loop.push_back(c + Vec2{kHalfWidth * cos / d, kHalfWidth * 1.3f * sin * cos / d});
    }
    painter.stroke(loop, kInk, 10 + 8, true);
    painter.stroke(loop, kWhiteUi, 10, true);
}

// `iconShift` makes room for the cross of the off state, drawn at `crossAt` from the centre.
Image toggle(void (*icon)(Painter&, Vec2), bool on, bool pressed, Vec2 iconShift, Vec2 crossAt) {
    Image image(220, 220);
    Painter painter(image);
    Lift lift = pressed ? kTogglePressed : kToggleRaised;
    raisedDisc(painter, kCentre, kRadius, on ? kMint : kGrey, lift);
    // Pressed, the face's centre drops from y 102 to 109. Placing the icon and the cross from
    // kCentre instead would leave them behind as the disc sinks.
    Vec2 face = faceCentre(kCentre, lift);
    icon(painter, face + iconShift);
    if (!on) iconCross(painter, face + crossAt, 15, 10);
    return image;
}

void speakerWithWaves(Painter& painter, Vec2 c) {
    speaker(painter, c);
    soundWaves(painter, c);
}

}  // namespace

void addToggles(std::vector<Sprite>& sprites) {
    for (bool pressed : {false, true}) {
        std::string suffix = pressed ? "_pressed" : "";
        // An on switch draws no cross, so its last offset is left empty.
        sprites.push_back({"sound_on" + suffix, toggle(speakerWithWaves, true, pressed, {4, 0}, {}), {}});
        sprites.push_back({"sound_off" + suffix, toggle(speaker, false, pressed, {-4, 0}, {34, 0}), {}});
        sprites.push_back({"music_on" + suffix, toggle(note, true, pressed, {0, 0}, {}), {}});
        sprites.push_back({"music_off" + suffix, toggle(note, false, pressed, {-14, 0}, {50, 26}), {}});
        sprites.push_back({"relaxed_on" + suffix, toggle(infinity, true, pressed, {0, 0}, {}), {}});
        sprites.push_back(
            {"relaxed_off" + suffix, toggle(infinity, false, pressed, {-8, -10}, {40, 36}), {}});
    }
}

}  // namespace sd::assets::ui
