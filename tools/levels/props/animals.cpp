// Animals, all facing right (a mirrored prop faces left): snail, cat, fox, hedgehog, owl, rabbit,
// duck, fish, crab, jellyfish, starfish and deer.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

// Y grows downwards and the ground is at 0, so heights are negative. What is painted later covers
// what came before: the feelers go first so that the body hides their lower ends, and the shell
// then sits on the back.
void drawSnail(const Pen& pen, const Prop& prop) {
    Path body;
    body.moveTo({-60, 0}).lineTo({40, 0}).quadTo({62, 0}, {60, -30}).quadTo({58, -50}, {44, -50});
    body.quadTo({34, -50}, {32, -30}).lineTo({-50, -12}).quadTo({-64, -8}, {-60, 0}).close();
    pen.mark({{42, -48}, {36, -72}});
    pen.mark({{50, -48}, {56, -70}});
    pen.fill(Path::circle({36, -72}, 5), pen.ink());
    pen.fill(Path::circle({56, -70}, 5), pen.ink());
    pen.shaded(body, Color::hex(0xC9E4A6), {-3, -3});
    pen.shaded(Path::circle({-10, -42}, 36), prop.main);
    std::vector<Vec2> spiral;
    // 41 points wind outwards through 1.3 turns while the radius grows from 4 to 28. Halfway, at i
    // = 20, the radius is 16. The shell's radius is 36, so a rim of 8 stays free.
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.0f;
        spiral.push_back(Vec2{-10, -42} + polar(4 + 24 * t, t * 2.6f * kPi));
    }
    pen.mark(spiral);
    // The detail: a band of another shade round the shell.
    if (prop.detail > 0) {
        // The rectangle is wider than the shell, -50 to 30 against -46 to 26, leaving the band's
        // ends to the shell's outline. It comes after the spiral and covers the part that it
        // crosses.
        pen.fillWithin(Path::circle({-10, -42}, 36), Path::rect(-50, -58, 80, 30), standOutOf(prop.main));
    }
    pen.eye({48, -30}, 3.5f);
}

// The tail is painted before the body, which hides its root at (-24, -8).
void drawCat(const Pen& pen, const Prop& prop) {
    pen.bar(quadPoints({-24, -8}, {-60, -10}, {-50, -50}, 12), prop.main, 12);
    Path body;
    body.moveTo({-30, 0}).quadTo({-34, -50}, {0, -56}).quadTo({32, -50}, {30, 0}).close();
    pen.shaded(body, prop.main, {-5, -4});
    // The detail counts stripes, 5 high and 12 apart: three start at -40, -28 and -16, and zero
    // leaves the coat plain. They begin left of the body and run in from its flank.
    for (int i = 0; i < prop.detail; ++i) {
        float y = -40 + i * 12;
        pen.fillWithin(body, Path::rect(-40, y, 24, 5), prop.accent);
    }
    pen.shape(Path::ellipse({0, -6}, 20, 7), lightOf(prop.main));
    // The ears belong to the head's path, so head and ears are shaded in one go. The pink insides
    // have to follow, or the head would cover them.
    Path head = Path::ellipse({6, -70}, 30, 25);
    head.add(Path::polygon({{-22, -80}, {-20, -104}, {0, -90}}));
    head.add(Path::polygon({{12, -90}, {32, -104}, {34, -80}}));
    pen.shaded(head, prop.main, {-4, -4});
    pen.fill(Path::polygon({{-17, -84}, {-16, -97}, {-6, -89}}), kPink);
    pen.fill(Path::polygon({{18, -89}, {28, -97}, {29, -84}}), kPink);
    pen.eye({-4, -72}, 4.5f);
    pen.eye({18, -72}, 4.5f);
    pen.fill(Path::polygon({{4, -64}, {10, -64}, {7, -60}}), kPink);
    pen.mark(quadPoints({0, -57}, {4, -54}, {7, -58}, 6));
    pen.mark(quadPoints({7, -58}, {10, -54}, {14, -57}, 6));
    pen.blush({-12, -62}, 5);
    pen.blush({26, -62}, 5);
}

// The tail goes first so that the body covers its root; its white tip is laid on before the body
// too.
void drawFox(const Pen& pen, const Prop& prop) {
    Path tail;
    tail.moveTo({-30, -30}).quadTo({-80, -50}, {-86, -20}).quadTo({-70, 0}, {-26, -12}).close();
    pen.shaded(tail, prop.main, {-3, -3});
    // The detail: a broad white tip to the tail.
    pen.fillWithin(tail, prop.detail > 0 ? Path::circle({-76, -24}, 40) : Path::ellipse({-80, -24}, 8, 9),
                   kCream);
    Path body = Path::ellipse({-4, -30}, 40, 24);
    pen.shaded(body, prop.main, {-4, -5});
    // The legs start at -16, well inside the body, whose underside is at -6, so no gap shows where
    // they join.
    pen.bar({{-24, -16}, {-24, 0}}, shadeOf(prop.main), 9);
    pen.bar({{20, -16}, {20, 0}}, shadeOf(prop.main), 9);
    Path head;
    head.moveTo({18, -70}).quadTo({40, -76}, {50, -62}).lineTo({76, -46}).quadTo({60, -34}, {40, -36});
    head.quadTo({20, -40}, {18, -70}).close();
    head.add(Path::polygon({{22, -66}, {26, -94}, {40, -72}}));
    head.add(Path::polygon({{36, -72}, {48, -94}, {52, -64}}));
    pen.shaded(head, prop.main, {-3, -3});
    // The muzzle patch reaches x = 80, past the snout's tip at 76, so the head's outline shapes
    // it. The nose follows, to lie on top of the cream.
    pen.fillWithin(head, Path::polygon({{44, -52}, {80, -46}, {56, -30}, {36, -36}}), kCream);
    pen.fill(Path::circle({76, -46}, 4.5f), pen.ink());
    pen.eye({46, -58}, 4);
    // Painted after the front leg, so the pale chest covers the top of that leg where it overlaps
    // the body.
    pen.fillWithin(body, Path::ellipse({18, -20}, 18, 12), kCream);
}

void drawHedgehog(const Pen& pen, const Prop& prop) {
    std::vector<Vec2> spikes;
    // Seventeen points run over the upper half circle from left to right, even ones at radius 56
    // as tips and odd ones at 44 as valleys. The step count must stay even for the right-hand end
    // to be a tip like the left: i = 0 lands at (-64, -8), i = 16 at (48, -8).
    for (int i = 0; i <= 16; ++i) {
        float angle = kPi + kPi * i / 16.0f;
        spikes.push_back(Vec2{-8, -8} + polar(i % 2 == 0 ? 56 : 44, angle));
    }
    // Closes the coat underneath through a point 4 below the spikes' centre.
    spikes.push_back({-8, -4});
    pen.shaded(Path::polygon(spikes), prop.main, {-5, -5});
    Path face;
    face.moveTo({14, -2})
        .quadTo({12, -44}, {30, -40})
        .quadTo({46, -30}, {64, -14})
        .quadTo({60, -2}, {14, -2});
    face.close();
    pen.shaded(face, prop.accent, {-3, -3});
    pen.fill(Path::circle({63, -14}, 5), pen.ink());
    pen.eye({36, -26}, 4);
    pen.blush({40, -14}, 5);
    pen.bar({{-30, -8}, {-30, 0}}, prop.accent, 8);
    pen.bar({{4, -8}, {4, 0}}, prop.accent, 8);
    // The detail: an apple carried on its spines.
    if (prop.detail > 0) {
        // The apple's centre is level with the topmost spine, at -64, so its lower half overlaps
        // the spines. Its colour is derived from the coat's, so the two change together.
        pen.shaded(Path::circle({-12, -64}, 26), standOutOf(prop.main), {-3, -3});
        pen.bar({{-12, -86}, {-10, -94}}, Color::hex(0x7A4E2D), 4);
    }
}

void drawOwl(const Pen& pen, const Prop& prop) {
    Path body;
    body.moveTo({0, -92}).quadTo({38, -92}, {38, -40}).quadTo({38, 0}, {0, 0}).quadTo({-38, 0}, {-38, -40});
    body.quadTo({-38, -92}, {0, -92}).close();
    body.add(Path::polygon({{-34, -70}, {-34, -100}, {-14, -86}}));
    body.add(Path::polygon({{34, -70}, {34, -100}, {14, -86}}));
    pen.shaded(body, prop.main, {-5, -4});
    Path belly = Path::ellipse({0, -28}, 22, 24);
    pen.shape(belly, prop.accent);
    // The detail counts rows of feather arcs, 10 apart. These are not bounded by the belly: four
    // rows end at -9, above its lower edge at -4, but a fifth would run to 1, below the feet.
    for (int i = 0; i < prop.detail; ++i) {
        float y = -40 + i * 10;
        pen.mark(arcPoints({0, y - 6}, 7, 0.6f, kPi - 0.6f, 6));
    }
    pen.shape(Path::circle({-15, -66}, 13), Color::white());
    pen.shape(Path::circle({15, -66}, 13), Color::white());
    // The pupils sit 2 nearer the middle than the whites around them.
    pen.eye({-13, -66}, 6);
    pen.eye({13, -66}, 6);
    pen.shape(Path::polygon({{-6, -54}, {6, -54}, {0, -44}}), kBeak);
}

// Ears and their pink insides both come before the body, because the head, which reaches up to
// -74, has to cover their lower ends.
void drawRabbit(const Pen& pen, const Prop& prop) {
    Path ears = Path::ellipse({-6, -80}, 8, 22, -0.2f);
    ears.add(Path::ellipse({14, -80}, 8, 22, 0.25f));
    pen.shaded(ears, prop.main, {-2, -2});
    // Shares the centre and tilt of the ear behind it; move or turn one and the other must follow.
    pen.fill(Path::ellipse({-6, -80}, 3.5f, 14, -0.2f), kPink);
    pen.fill(Path::ellipse({14, -80}, 3.5f, 14, 0.25f), kPink);
    pen.shape(Path::circle({-34, -16}, 11), Color::white());
    // The head is part of the body's path, so the coat patch is bounded by both together.
    Path body = Path::ellipse({-6, -24}, 30, 24);
    body.add(Path::circle({6, -54}, 20));
    pen.shaded(body, prop.main, {-4, -4});
    // The detail: a patch of another shade on its coat.
    if (prop.detail > 0) pen.fillWithin(body, Path::ellipse({-14, -26}, 30, 26), standOutOf(prop.main));
    pen.eye({14, -58}, 4);
    pen.fill(Path::circle({25, -50}, 3.5f), kPink);
    pen.blush({14, -46}, 5);
    pen.shape(Path::ellipse({16, -3}, 12, 6), lightOf(prop.main));
}

void drawDuck(const Pen& pen, const Prop& prop) {
    Path body;
    body.moveTo({-50, -40})
        .quadTo({-40, -16}, {-10, -4})
        .quadTo({40, 0}, {46, -30})
        .quadTo({20, -40}, {-50, -40});
    body.close();
    body.add(Path::circle({20, -62}, 22));
    pen.shaded(body, prop.main, {-5, -5});
    Path beak;
    beak.moveTo({36, -62}).quadTo({58, -64}, {62, -54}).quadTo({50, -48}, {36, -52}).close();
    pen.shape(beak, prop.accent);
    pen.eye({24, -68}, 4.5f);
    // The wing is drawn whatever the detail is; the detail changes its colour alone, not its
    // shape.
    Path wing;
    wing.moveTo({-30, -34}).quadTo({-6, -44}, {14, -28}).quadTo({-4, -14}, {-30, -34}).close();
    // The detail: a wing of another shade.
    pen.shape(wing, prop.detail > 0 ? standOutOf(prop.main) : shadeOf(prop.main));
    pen.blush({14, -54}, 5);
}

void drawFish(const Pen& pen, const Prop& prop) {
    // The tail and top fin reach inside the body's outline, and the body painted over them hides
    // the joins.
    pen.shape(Path::polygon({{-40, -50}, {-70, -76}, {-62, -50}, {-70, -24}}), prop.accent);
    pen.shape(Path::polygon({{-8, -70}, {8, -90}, {20, -68}}), prop.accent);
    Path body = Path::ellipse({0, -50}, 48, 28);
    pen.shaded(body, prop.main, {-4, -5});
    // Stripes are 11 wide and start 16 apart, leaving gaps of 5: three start at -22, -6 and 10.
    // The eye comes later because the third stripe, ending at 21, runs under its white, which
    // starts at 17.
    for (int i = 0; i < prop.detail; ++i) {
        float x = -22 + i * 16;
        pen.fillWithin(body, Path::rect(x, -80, 11, 60), prop.accent);
    }
    pen.shape(Path::circle({26, -56}, 9), Color::white());
    pen.eye({28, -56}, 5);
    pen.mark(quadPoints({38, -40}, {42, -38}, {46, -42}, 4));
    pen.shape(Path::ellipse({0, -42}, 10, 6, 0.5f), lightOf(prop.accent));
}

void drawCrab(const Pen& pen, const Prop& prop) {
    // Multiplying x by -1 or 1 draws both halves from one set of numbers.
    for (float side : {-1.0f, 1.0f}) {
        for (int leg = 0; leg < 3; ++leg) {
            // Hips are 6 apart and knees 8, but the three legs of a side meet in one foot: the
            // first bends at (46, -16), the last at (46, 0), and both end at (52, 0).
            pen.bar({{side * 24, -24 + leg * 6.0f}, {side * 46, -16 + leg * 8.0f}, {side * 52, 0}}, prop.main,
                    6);
        }
        pen.bar({{side * 26, -40}, {side * 40, -60}}, prop.main, 7);
        Path claw = Path::circle({side * 44, -70}, 14);
        pen.shaded(claw, prop.main, {-3, -3});
        // Runs from the claw's centre 14.1 outwards, just to its rim at 14, which splits the claw
        // into pincers.
        pen.mark({{side * 44, -70}, {side * 54, -80}});
        pen.mark({{side * 8, -44}, {side * 10, -66}});
        pen.shape(Path::circle({side * 10, -68}, 7), Color::white());
        pen.eye({side * 10, -68}, 3.5f);
    }
    // Comes after the limbs so that it covers the roots of the arms and eye stalks.
    Path shell = Path::ellipse({0, -30}, 34, 20);
    pen.shaded(shell, prop.main, {-4, -5});
    // The detail: a band of another shade across the shell.
    if (prop.detail > 0) pen.fillWithin(shell, Path::rect(-40, -52, 80, 30), standOutOf(prop.main));
    // The mouth lies between -28 and -24, inside the detail's band, so it has to be drawn after
    // it.
    pen.mark(arcPoints({0, -32}, 8, 0.5f, kPi - 0.5f, 8));
}

void drawJellyfish(const Pen& pen, const Prop& prop) {
    for (int i = 0; i < prop.detail; ++i) {
        // Spreads the tentacles evenly from -24 to 24: four stand at -24, -8, 8 and 24. The max
        // keeps a single one from dividing by zero and puts it at -24.
        float x = -24 + 48.0f * i / std::max(1, prop.detail - 1);
        std::vector<Vec2> line;
        // Adding i shifts the wave from one tentacle to the next, so neighbours don't sway in
        // step.
        for (int s = 0; s <= 8; ++s) line.push_back({x + steadySin(s * 0.9f + i) * 5, -50 + s * 6.0f});
        pen.bar(line, prop.accent, 5);
    }
    Path dome;
    // The control points at -104 pull the dome up to just -90. It is painted after the tentacles
    // to hide their tops at -50.
    dome.moveTo({-36, -48}).cubicTo({-40, -104}, {40, -104}, {36, -48}).quadTo({0, -40}, {-36, -48}).close();
    pen.shaded(dome, prop.main, {-5, -5});
    pen.eye({-10, -62}, 4);
    pen.eye({10, -62}, 4);
    pen.mark(arcPoints({0, -60}, 6, 0.5f, kPi - 0.5f, 6));
    pen.gleam({-18, -82}, 7, 4);
}

void drawStarfish(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -46};
    Path star = Path::star(c, 48, 22, prop.detail);
    // Rounds off the arms: a circle of radius 7 at distance 42 reaches 49, just past the star's
    // points at 48. The angles start straight up and step by a full turn over the detail, 72
    // degrees for five arms, and must match the star's own.
    for (int i = 0; i < prop.detail; ++i) {
        star.add(Path::circle(c + polar(42, -kPi * 0.5f + 2 * kPi * i / prop.detail), 7));
    }
    pen.shaded(star, prop.main, {-4, -4});
    for (int i = 0; i < prop.detail; ++i) {
        // Uses the same angles as the rounded tips, so each dot lies along an arm.
        pen.fill(Path::circle(c + polar(26, -kPi * 0.5f + 2 * kPi * i / prop.detail), 4), prop.accent);
    }
    pen.eye({-7, -48}, 3.5f);
    pen.eye({7, -48}, 3.5f);
}

void drawDeer(const Pen& pen, const Prop& prop) {
    for (float side : {-1.0f, 1.0f}) {
        float x = 34 + side * 8;
        std::vector<std::vector<Vec2>> antler = {{{x, -90}, {x + side * 6, -112}},
                                                 {{x + side * 2, -96}, {x + side * 14, -102}}};
        // Starts at 1 because the two lines above are the antler's fixed part: a detail of 1 adds
        // nothing, 3 adds two branches. Each is 6 higher and reaches 8 further than the last, the
        // first from -102 to -112.
        for (int i = 1; i < prop.detail; ++i) {
            float y = -96 - i * 6.0f;
            antler.push_back({{x + side * 4, y}, {x + side * (4 + 8 * i), y - 10}});
        }
        pen.bars(antler, kWood, 4);
    }
    for (float x : {-40.0f, -26.0f, 16.0f, 28.0f}) {
        pen.bar({{x, -36}, {x, -4}}, prop.main, 8);
        // The hoof spans -6 to 0 and covers the leg's end at -4, bringing the foot down to the
        // ground.
        pen.shape(Path::roundedRect(x - 5, -6, 10, 6, 2), kHoof);
    }
    pen.shape(Path::ellipse({-52, -58}, 7, 10, -0.4f), Color::white());
    // Neck, head and ear join the body's path, so the coat is shaded as one piece.
    Path body = Path::ellipse({-10, -48}, 44, 20);
    body.add(Path::polygon({{12, -60}, {30, -84}, {44, -78}, {30, -50}}));
    body.add(Path::ellipse({40, -84}, 14, 11, 0.3f));
    body.add(Path::ellipse({22, -96}, 10, 5, -0.5f));
    pen.shaded(body, prop.main, {-4, -4});
    pen.fillWithin(body, Path::ellipse({-8, -36}, 30, 8), lightOf(prop.main));
    const Vec2 spots[3] = {{-30, -56}, {-12, -60}, {-22, -48}};
    // Spots are taken from the front of the array, so its order decides which remain when fewer
    // are shown: two leave out (-22, -48).
    for (int i = 0; i < partsShown(prop, spots); ++i) pen.fillWithin(body, Path::circle(spots[i], 4), kCream);
    pen.fill(Path::circle({53, -80}, 4), pen.ink());
    pen.eye({40, -88}, 3.5f);
}

}  // namespace sd::assets
