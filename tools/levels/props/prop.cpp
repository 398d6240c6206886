/*
 * Places a prop in the picture and hands it to the drawing for its kind. A table indexed by the
 * enum value holds that function together with the facts used to choose and space objects.
 * drawProp turns the anchor, size, turn and mirroring into the painter's transform, picks the
 * outline width and calls the drawing with a pen made for that one call. The drawings can
 * therefore work in local units and need not know where they end up.
 */
#include "levels/props/prop.h"

#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <algorithm>
#include <array>

namespace sd::assets {

namespace {

// name, drawing, asymmetric, detail range, width / height, round; in the order of PropType.
const std::array<PropInfo, kPropTypeCount> kProps = {{
    {"cloud", drawCloud, true, 0, 1, 1.65f},
    {"sun", drawSun, false, 8, 12, 1.0f},
    {"moon", drawMoon, true, 0, 1, 0.6f},
    {"star", drawStar, false, 5, 6, 1.0f},
    {"bird", drawBird, true, 0, 1, 1.25f},
    {"butterfly", drawButterfly, false, 0, 3, 1.05f},
    {"ufo", drawUfo, false, 3, 5, 1.2f},
    {"balloon", drawBalloon, true, 0, 1, 0.7f},
    {"round tree", drawRoundTree, true, 0, 5, 0.95f},
    {"pine", drawPine, false, 2, 4, 0.85f},
    {"bush", drawBush, true, 0, 5, 1.6f},
    {"flower", drawFlower, true, 5, 8, 0.5f},
    {"tulip", drawTulip, true, 0, 1, 0.45f},
    {"mushroom", drawMushroom, true, 2, 5, 0.95f},
    {"rock", drawRock, true, 0, 1, 1.45f},
    {"palm", drawPalm, true, 0, 3, 1.0f},
    {"log", drawLog, true, 0, 1, 1.85f},
    {"snail", drawSnail, true, 0, 1, 1.25f},
    {"cat", drawCat, true, 0, 3, 0.9f},
    {"fox", drawFox, true, 0, 1, 1.65f},
    {"hedgehog", drawHedgehog, true, 0, 1, 1.3f},
    {"owl", drawOwl, false, 1, 3, 0.8f},
    {"rabbit", drawRabbit, true, 0, 1, 0.75f},
    {"duck", drawDuck, true, 0, 1, 1.15f},
    {"fish", drawFish, true, 0, 3, 1.2f},
    {"bubbles", drawBubbles, true, 2, 5, 0.45f},
    {"seaweed", drawSeaweed, true, 2, 4, 0.55f},
    {"coral", drawCoral, true, 3, 5, 1.0f},
    {"starfish", drawStarfish, false, 5, 6, 1.0f},
    {"shell", drawShell, false, 3, 6, 1.0f},
    {"chest", drawChest, true, 0, 3, 1.3f},
    {"jellyfish", drawJellyfish, false, 3, 5, 0.8f},
    {"crab", drawCrab, false, 0, 1, 1.3f},
    {"sailboat", drawSailboat, true, 0, 2, 1.15f},
    {"house", drawHouse, true, 1, 4, 1.0f},
    {"tower", drawTower, true, 2, 10, 0.5f},
    {"lamp", drawLamp, true, 0, 1, 0.35f},
    {"mailbox", drawMailbox, true, 0, 1, 0.75f},
    {"car", drawCar, true, 0, 1, 1.75f},
    {"birdhouse", drawBirdhouse, false, 0, 1, 0.6f},
    {"watering can", drawWateringCan, true, 0, 1, 1.2f},
    {"jar", drawJar, false, 0, 3, 0.7f},
    {"cup", drawCup, true, 0, 3, 1.0f},
    {"teapot", drawTeapot, true, 0, 1, 1.3f},
    {"plates", drawPlates, false, 2, 5, 1.0f},
    {"potted plant", drawPottedPlant, false, 3, 6, 0.9f},
    {"bottle", drawBottle, false, 0, 2, 0.45f},
    {"apple", drawApple, true, 0, 1, 0.95f},
    {"clock", drawClock, true, 1, 5, 1.0f, true},
    {"umbrella", drawUmbrella, true, 2, 4, 1.4f},
    {"ball", drawBall, true, 1, 3, 1.0f, true},
    {"sandcastle", drawSandcastle, true, 1, 3, 1.2f},
    {"bucket", drawBucket, true, 0, 1, 1.1f},
    {"blocks", drawBlocks, true, 1, 4, 1.1f},
    {"teddy", drawTeddy, false, 0, 3, 0.85f},
    {"rocket", drawRocket, false, 1, 3, 0.75f},
    {"drum", drawDrum, false, 3, 6, 0.95f},
    {"kite", drawKite, true, 2, 4, 0.65f},
    {"cow", drawCow, true, 1, 4, 1.6f},
    {"pig", drawPig, true, 0, 3, 1.35f},
    {"hen", drawHen, true, 2, 4, 1.15f},
    {"haystack", drawHaystack, false, 2, 4, 1.2f},
    {"tractor", drawTractor, true, 0, 1, 1.3f},
    {"cake", drawCake, false, 1, 4, 1.15f},
    {"candle", drawCandle, true, 0, 1, 0.8f},
    {"sugar bowl", drawSugarBowl, true, 1, 3, 1.1f},
    {"vase", drawVase, true, 1, 3, 0.65f},
    {"cookie plate", drawCookiePlate, false, 2, 4, 1.15f},
    {"pan", drawPan, true, 0, 2, 1.5f},
    {"whisk", drawWhisk, false, 3, 4, 0.5f},
    {"toaster", drawToaster, true, 0, 2, 1.15f},
    {"skyscraper", drawSkyscraper, false, 1, 4, 0.5f},
    {"traffic light", drawTrafficLight, false, 0, 2, 0.35f},
    {"street sign", drawStreetSign, true, 1, 3, 0.85f},
    {"bench", drawBench, false, 2, 3, 1.35f},
    {"bus", drawBus, true, 3, 5, 1.85f},
    {"turtle", drawTurtle, true, 3, 5, 1.45f},
    {"octopus", drawOctopus, true, 3, 5, 0.95f},
    {"anchor", drawAnchor, true, 0, 1, 0.8f},
    {"submarine", drawSubmarine, true, 2, 4, 1.65f},
    {"life buoy", drawLifebuoy, false, 2, 4, 1.0f, true},
    {"surfboard", drawSurfboard, true, 1, 3, 0.5f},
    {"train", drawTrain, true, 0, 3, 1.3f},
    {"robot", drawRobot, true, 1, 3, 0.95f},
    {"spinning top", drawSpinningTop, false, 1, 3, 0.9f},
    {"frog", drawFrog, false, 0, 3, 1.1f},
    {"lily pad", drawLilyPad, true, 0, 2, 1.45f},
    {"swan", drawSwan, true, 0, 1, 1.3f},
    {"tent", drawTent, true, 0, 2, 1.4f},
    {"campfire", drawCampfire, false, 1, 3, 1.2f},
    {"telescope", drawTelescope, true, 0, 1, 1.0f},
    {"comet", drawComet, true, 2, 4, 1.6f},
    {"deer", drawDeer, true, 1, 3, 1.15f},
    {"acorn", drawAcorn, true, 0, 1, 0.75f},
    {"stump", drawStump, true, 0, 1, 1.3f},
    {"beehive", drawBeehive, true, 0, 3, 0.9f},
    {"wheelbarrow", drawWheelbarrow, true, 0, 3, 1.3f},
}};

}  // namespace

// Kinds not listed count as grounded, so a new kind stays upright until it is added here. Being in
// the air is not enough: the sun, moon, star and cloud are left out.
bool turnsFreely(PropType type) {
    switch (type) {
        case PropType::Fish:
        case PropType::Kite:
        case PropType::Balloon:
        case PropType::Butterfly:
        case PropType::Bird:
        case PropType::Jellyfish:
        case PropType::Ufo:
        case PropType::Comet:
        case PropType::Turtle:
        case PropType::Submarine:
            return true;
        default:
            return false;
    }
}

// This is independent of turnsFreely: balloons and birds are in both sets, clouds and stars only
// in this one.
bool fillsTheSky(PropType type) {
    return type == PropType::Cloud || type == PropType::Balloon || type == PropType::Bird ||
           type == PropType::Star;
}

// The enum value is the row number, so a kind inserted in the enum needs its row at the same place
// in the table. The compiler rejects too many rows but not a wrong order, and missing rows would
// leave entries at the end with a null draw pointer. The table lasts as long as the program, so
// the reference may be kept.
const PropInfo& propInfo(PropType type) { return kProps[static_cast<std::size_t>(type)]; }

void drawProp(Painter& painter, const Prop& prop, const Ink& ink) {
    // Drawings are 100 units tall, so a size of 250 gives a scale of 2.5.
    float scale = prop.size / 100.0f;
    Affine place = Affine::translate(prop.at);
    if (prop.turn != 0) {
        // The middle is 50 units above the anchor. It is given in pixels, because the scaling has
        // already been applied when the turn takes place: at scale 2.5 it lies at -125.
        Vec2 middle{0, -50 * scale};
        // Read from right to left: the middle moves to the origin, the object turns there, the
        // middle moves back, and only then does the object go to its anchor. Rotating without
        // these two moves would swing it about its base.
        place = place * Affine::translate(middle) * Affine::rotate(prop.turn * kPi / 180) *
                Affine::translate(middle * -1);
    }
    // Mirroring is a negative x scale, which flips the object about the vertical line through its
    // anchor. As the innermost step it comes before the turn, so a mirrored object still turns
    // clockwise for a positive angle.
    painter.setTransform(place * Affine::scale(prop.mirrored ? -scale : scale, scale));
    // Near and large objects get the bolder outline, far ones the finest.
    float line = prop.layer == 0 ? 3.0f : std::clamp(ink.width * (0.6f + prop.size / 300.0f), 3.0f, 5.0f);
    Pen pen(painter, ink.line, line);
    // The detail is passed on as it stands in the prop; drawings with a fixed list of parts limit
    // it themselves, for example through partsShown.
    propInfo(prop.type).draw(pen, prop);
    // Keeps this object's placement from affecting whatever is painted next. A transform that was
    // set before the call is replaced, not brought back.
    painter.setTransform(Affine{});
}

}  // namespace sd::assets
