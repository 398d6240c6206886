// The drawing functions of the level objects, one per PropType, grouped by file.
#pragma once

namespace sd::assets {

class Pen;
struct Prop;

void drawSnail(const Pen& pen, const Prop& prop);
void drawCat(const Pen& pen, const Prop& prop);
void drawFox(const Pen& pen, const Prop& prop);
void drawHedgehog(const Pen& pen, const Prop& prop);
void drawOwl(const Pen& pen, const Prop& prop);
void drawRabbit(const Pen& pen, const Prop& prop);
void drawDuck(const Pen& pen, const Prop& prop);
void drawFish(const Pen& pen, const Prop& prop);
void drawCrab(const Pen& pen, const Prop& prop);
void drawJellyfish(const Pen& pen, const Prop& prop);
void drawStarfish(const Pen& pen, const Prop& prop);
void drawJar(const Pen& pen, const Prop& prop);
void drawCup(const Pen& pen, const Prop& prop);
void drawTeapot(const Pen& pen, const Prop& prop);
void drawPlates(const Pen& pen, const Prop& prop);
void drawPottedPlant(const Pen& pen, const Prop& prop);
void drawBottle(const Pen& pen, const Prop& prop);
void drawApple(const Pen& pen, const Prop& prop);
void drawClock(const Pen& pen, const Prop& prop);
void drawRoundTree(const Pen& pen, const Prop& prop);
void drawPine(const Pen& pen, const Prop& prop);
void drawBush(const Pen& pen, const Prop& prop);
void drawFlower(const Pen& pen, const Prop& prop);
void drawTulip(const Pen& pen, const Prop& prop);
void drawMushroom(const Pen& pen, const Prop& prop);
void drawRock(const Pen& pen, const Prop& prop);
void drawPalm(const Pen& pen, const Prop& prop);
void drawLog(const Pen& pen, const Prop& prop);
void drawSeaweed(const Pen& pen, const Prop& prop);
void drawCoral(const Pen& pen, const Prop& prop);
void drawCloud(const Pen& pen, const Prop& prop);
void drawSun(const Pen& pen, const Prop& prop);
void drawMoon(const Pen& pen, const Prop& prop);
void drawStar(const Pen& pen, const Prop& prop);
void drawBird(const Pen& pen, const Prop& prop);
void drawButterfly(const Pen& pen, const Prop& prop);
void drawUfo(const Pen& pen, const Prop& prop);
void drawBalloon(const Pen& pen, const Prop& prop);
void drawKite(const Pen& pen, const Prop& prop);
void drawHouse(const Pen& pen, const Prop& prop);
void drawTower(const Pen& pen, const Prop& prop);
void drawLamp(const Pen& pen, const Prop& prop);
void drawMailbox(const Pen& pen, const Prop& prop);
void drawCar(const Pen& pen, const Prop& prop);
void drawBirdhouse(const Pen& pen, const Prop& prop);
void drawWateringCan(const Pen& pen, const Prop& prop);
void drawSailboat(const Pen& pen, const Prop& prop);
void drawChest(const Pen& pen, const Prop& prop);
void drawShell(const Pen& pen, const Prop& prop);
void drawBubbles(const Pen& pen, const Prop& prop);
void drawUmbrella(const Pen& pen, const Prop& prop);
void drawBall(const Pen& pen, const Prop& prop);
void drawSandcastle(const Pen& pen, const Prop& prop);
void drawBucket(const Pen& pen, const Prop& prop);
void drawBlocks(const Pen& pen, const Prop& prop);
void drawTeddy(const Pen& pen, const Prop& prop);
void drawRocket(const Pen& pen, const Prop& prop);
void drawDrum(const Pen& pen, const Prop& prop);

// Beside each of these kinds, the themes it suits.
void drawCow(const Pen& pen, const Prop& prop);          // farmyard
void drawPig(const Pen& pen, const Prop& prop);          // farmyard
void drawHen(const Pen& pen, const Prop& prop);          // farmyard, garden
void drawHaystack(const Pen& pen, const Prop& prop);     // farmyard
void drawTractor(const Pen& pen, const Prop& prop);      // farmyard
void drawCake(const Pen& pen, const Prop& prop);         // tea table, kitchen, toy room
void drawCandle(const Pen& pen, const Prop& prop);       // tea table, kitchen, starry hill
void drawSugarBowl(const Pen& pen, const Prop& prop);    // tea table, kitchen
void drawVase(const Pen& pen, const Prop& prop);         // tea table, kitchen, village street (a window sill)
void drawCookiePlate(const Pen& pen, const Prop& prop);  // tea table, toy room
void drawPan(const Pen& pen, const Prop& prop);          // kitchen
void drawWhisk(const Pen& pen, const Prop& prop);        // kitchen
void drawToaster(const Pen& pen, const Prop& prop);      // kitchen
void drawSkyscraper(const Pen& pen, const Prop& prop);   // night city (a skyline, far and near)
void drawTrafficLight(const Pen& pen, const Prop& prop);  // night city, village street
void drawStreetSign(const Pen& pen, const Prop& prop);    // night city, village street, park pond
void drawBench(const Pen& pen, const Prop& prop);         // park pond, village street, garden
void drawBus(const Pen& pen, const Prop& prop);           // night city, village street
void drawTurtle(const Pen& pen, const Prop& prop);        // under the sea, beach
void drawOctopus(const Pen& pen, const Prop& prop);       // under the sea
void drawAnchor(const Pen& pen, const Prop& prop);        // under the sea, beach
void drawSubmarine(const Pen& pen, const Prop& prop);     // under the sea, toy room
void drawLifebuoy(const Pen& pen, const Prop& prop);      // beach, park pond
void drawSurfboard(const Pen& pen, const Prop& prop);     // beach
void drawTrain(const Pen& pen, const Prop& prop);         // toy room
void drawRobot(const Pen& pen, const Prop& prop);         // toy room, night city
void drawSpinningTop(const Pen& pen, const Prop& prop);   // toy room
void drawFrog(const Pen& pen, const Prop& prop);          // park pond, garden, forest
void drawLilyPad(const Pen& pen, const Prop& prop);       // park pond
void drawSwan(const Pen& pen, const Prop& prop);          // park pond
void drawTent(const Pen& pen, const Prop& prop);          // starry hill, forest
void drawCampfire(const Pen& pen, const Prop& prop);      // starry hill, forest, beach
void drawTelescope(const Pen& pen, const Prop& prop);     // starry hill
void drawComet(const Pen& pen, const Prop& prop);         // starry hill, night city (in the sky)
void drawDeer(const Pen& pen, const Prop& prop);          // forest, starry hill
void drawAcorn(const Pen& pen, const Prop& prop);         // forest, garden
void drawStump(const Pen& pen, const Prop& prop);         // forest, park pond
void drawBeehive(const Pen& pen, const Prop& prop);       // garden, farmyard
void drawWheelbarrow(const Pen& pen, const Prop& prop);   // garden, farmyard

}  // namespace sd::assets
