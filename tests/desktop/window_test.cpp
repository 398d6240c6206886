// The whole game in its real window on a virtual X display: the splash reaches the level select,
// which looks as the reference rasteriser draws it; a click of the real X pointer on the first
// level's button starts the level; and the window then shows the play screen with the level's
// pictures where the layout puts them - at a phone's shape, a tall one, a squat one and the display's
// own, landscape. There a real click on a difference finds it without a wrong tap, and one beside
// every difference costs time; and a real click on the video card's Skip skips it and nothing more.
// Where each thing is comes from the same game run headless at the window's size. A hidden window
// stands the game still, and with no display the game says so. The screenshots stay in the build
// folder (tests/desktop/desktop-screens/) to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/draw/png.h"
#include "platform/draw/rasterizer.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/desktop/x_session.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

struct Shape {
    const char* name;
    std::vector<std::string> args;  // the game's shape options
    const char* playScene;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// Where the headless game at the window's size has the first level's button and the top picture,
// as rectangles in window pixels, top-left origin, which play scene the level opens, and the level
// select as the headless rasteriser draws it; and, on the play screen, the middle of the first
// difference's area in the top picture and a spot of that picture on no difference.
struct Layout {
    Canvas8 levelSelect;
    Rect title;  // it bobs, so it is left out of the comparison
    Rect levelButton;
    Rect topPicture;
    std::string topSprite;
    std::string playScene;
    Vec2 difference;
    Vec2 nothing;
    // The same zoomed by three notches of the wheel at `wheelAt` and panned by a drag of the first
    // button from `dragFrom` to `dragTo`: a difference not yet found and a spot on none.
    Vec2 wheelAt, dragFrom, dragTo;
    Vec2 zoomedDifference, zoomedNothing;
};

Vec2 middle(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

Rect topLeftRect(const SceneObject& o) {
    Rect r = o.rect()->screenRect();
    r.y = static_cast<float>(o.world().screen().height) - (r.y + r.height);
    return r;
}

// A spot of the picture 30 pixels in on no difference area, nor on the mark a found one shows,
// which is larger than its area; the first of `candidates` that is.
std::optional<Vec2> spotOnNoDifference(const SceneObject& picture, const std::vector<Vec2>& candidates) {
    Rect p = topLeftRect(picture);
    for (Vec2 spot : candidates) {
        if (spot.x < p.x + 30 || spot.x > p.x + p.width - 30 || spot.y < p.y + 30 ||
            spot.y > p.y + p.height - 30)
            continue;
        bool onADifference = false;
        for (int k = 0; k < picture.childCount(); ++k) {
            SceneObject* mark = picture.child(k)->findChild("Mark");
            Rect area = topLeftRect(*picture.child(k)), shown = mark ? topLeftRect(*mark) : area;
            Rect larger = shown.width > area.width ? shown : area;
            onADifference |= larger.contains(spot);
        }
        if (!onADifference) return spot;
    }
    return std::nullopt;
}

// In the headless game: the wheel turned at a point and a drag, as the real pointer gives them.
void zoomAndPan(TestGame& game, Layout& layout) {
    SceneObject* top = game.find("GamePlay/Top");
    int height = game.world().screen().height;
    auto up = [height](Vec2 p) { return Vec2{p.x, float(height) - p.y}; };  // from the lower left
    layout.wheelAt = middle(topLeftRect(*top->child(1)));
    game.pointerFrame({.position = up(layout.wheelAt), .wheel = 3});
    game.wait(1);
    Rect p = topLeftRect(*top);
    layout.dragFrom = middle(p);
    layout.dragTo = layout.dragFrom + Vec2{layout.wheelAt.x < layout.dragFrom.x ? 80.0f : -80.0f, 0};
    game.pointerFrame({true, true, false, up(layout.dragFrom)});
    game.pointerFrame({true, false, false, up(layout.dragTo)});
    game.pointerFrame({false, false, true, up(layout.dragTo)});
    game.wait(1);
    for (int k = 1; k < top->childCount(); ++k) {
        Vec2 at = middle(topLeftRect(*top->child(k)));
        if (at.x > p.x + 40 && at.x < p.x + p.width - 40 && at.y > p.y + 40 && at.y < p.y + p.height - 40) {
            layout.zoomedDifference = at;
            break;
        }
    }
    std::vector<Vec2> grid;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) grid.push_back({p.x + p.width * i / 10, p.y + p.height * j / 10});
    layout.zoomedNothing = spotOnNoDifference(*top, grid).value_or(Vec2{});
}

Layout layoutAt(int width, int height, bool zoomed = false) {
    Layout layout;
    TestGame game(SPOTDIFF_CONTENT_DIR, Screen{width, height, {0, 0, float(width), float(height)}, false});
    game.start();
    game.wait(4.5f);
    SceneObject* level = game.find("Level1");
    if (!level) return layout;
    layout.levelSelect = {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
    rasterize(game.app().drawList(), game.app().resources().textures(), layout.levelSelect);
    layout.levelButton = topLeftRect(*level);
    if (SceneObject* title = game.find("Title")) layout.title = topLeftRect(*title);
    game.tapObject(*level);
    game.wait(2);
    layout.playScene = game.world().activeSceneName();
    if (SceneObject* top = game.find("GamePlay/Top")) {
        layout.topPicture = topLeftRect(*top);
        if (auto* image = top->get<Image>(); image && image->sprite) layout.topSprite = image->sprite->path;
        layout.difference = middle(topLeftRect(*top->child(0)));
        Rect p = layout.topPicture;
        float left = p.x + 30, right = p.x + p.width - 30, high = p.y + 30, low = p.y + p.height - 30;
        layout.nothing = spotOnNoDifference(*top, {{left, high}, {right, high}, {left, low}, {right, low}})
                             .value_or(Vec2{});
        if (zoomed) zoomAndPan(game, layout);
    }
    return layout;
}

// The share of the pixels of two same-sized images, outside `skip` (grown by a tenth of its size),
// that differ by more than `tolerance` in a channel.
double shareOff(const Canvas8& a, const Canvas8& b, int tolerance, Rect skip) {
    Rect grown{skip.x - skip.width / 10, skip.y - skip.height / 10, skip.width * 1.2f, skip.height * 1.2f};
    int off = 0, compared = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (grown.contains({float(x), float(y)})) continue;
            ++compared;
            std::size_t i = (std::size_t(y) * a.width + x) * 4;
            for (std::size_t c = 0; c < 3; ++c) {
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
                    ++off;
                    break;
                }
            }
        }
    }
    return compared ? double(off) / compared : 1;
}

std::optional<Canvas8> screenshot(const std::string& display, const std::string& window,
                                  const std::string& path) {
    if (!runOn(display, {"import", "-window", window, "-depth", "8", "PNG32:" + path})) return std::nullopt;
    std::string error;
    std::optional<Canvas8> image = readPng(path, &error);
    EXPECT_TRUE(image) << error;
    return image;
}

int distinctColours(const Canvas8& image) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    return static_cast<int>(colours.size());
}

// The mean colour of a block of an image, the block given as fractions of the image.
std::array<double, 3> blockMean(const Canvas8& image, double x0, double y0, double x1, double y1) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = int(y0 * image.height); y < int(std::ceil(y1 * image.height)) && y < image.height; ++y)
        for (int x = int(x0 * image.width); x < int(std::ceil(x1 * image.width)) && x < image.width;
             ++x, ++count)
            for (int c = 0; c < 3; ++c) sum[c] += image.rgba[(std::size_t(y) * image.width + x) * 4 + c];
    for (double& s : sum) s /= std::max(count, 1);
    return sum;
}

// How far, per channel on average over a grid of blocks, the screenshot's rectangle is from the
// picture: 0 when they are the same, about 100 for unrelated pictures.
double pictureDistance(const Canvas8& shot, Rect area, const Canvas8& picture) {
    constexpr int kColumns = 20, kRows = 15;
    double total = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            double u0 = double(column) / kColumns, u1 = double(column + 1) / kColumns;
            double v0 = double(row) / kRows, v1 = double(row + 1) / kRows;
            auto want = blockMean(picture, u0, v0, u1, v1);
            auto got = blockMean(
                shot, (area.x + u0 * area.width) / shot.width, (area.y + v0 * area.height) / shot.height,
                (area.x + u1 * area.width) / shot.width, (area.y + v1 * area.height) / shot.height);
            for (int c = 0; c < 3; ++c) total += std::abs(want[c] - got[c]);
        }
    }
    return total / (kColumns * kRows * 3);
}

class WindowSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = missingTool({"Xvfb", "xdotool", "import"}))
            GTEST_SKIP() << *missing << " is not installed (apt-get install xvfb xdotool imagemagick)";
        display = std::make_unique<VirtualDisplay>(1280, 1024);
        if (display->name().empty()) GTEST_SKIP() << "Xvfb did not start";
        dataDir = std::filesystem::temp_directory_path() / ("spotdiff-window-" + std::to_string(getpid()));
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        std::filesystem::create_directories(SD_DESKTOP_SCREENS);
        log = dataDir / "game.log";
    }
    void TearDown() override {
        game.reset();
        display.reset();
        if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
    }
    std::string logText() {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void startGame(const std::vector<std::string>& options) {
        std::vector<std::string> argv = {SPOTDIFF_BINARY, "--mute", "--data-dir", dataDir.string()};
        argv.insert(argv.end(), options.begin(), options.end());
        game = std::make_unique<ChildProcess>(argv, display->name(), log.string());
    }
    // The game's window id on the display.
    std::string windowId() {
        std::optional<std::string> found =
            runOn(display->name(), {"xdotool", "search", "--sync", "--name", "^spotdiff$"});
        return found ? found->substr(0, found->find('\n')) : "";
    }

    // A screenshot once the screen has stopped moving (but for `moving`, the bobbing title): the
    // level buttons come in with an animation, which a busy machine plays at fewer frames.
    std::optional<Canvas8> settledScreenshot(const std::string& window, const std::string& path,
                                             Rect moving) {
        std::optional<Canvas8> last = screenshot(display->name(), window, path);
        for (int tries = 0; last && tries < 30; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::optional<Canvas8> next = screenshot(display->name(), window, path);
            if (!next || next->rgba.size() != last->rgba.size()) return next;
            if (shareOff(*next, *last, 0, moving) == 0) return next;
            last = std::move(next);
        }
        return last;
    }

    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<ChildProcess> game;
    std::filesystem::path dataDir, log;
};

TEST_F(WindowSession, AHiddenWindowStopsTheGameUntilItIsShownAgain) {
    startGame({});
    ASSERT_TRUE(waitForLine(log, "info Scene Splash", 20)) << logText();
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowunmap", id}));
    // The splash moves on to the level select after 3 s of play; hidden for 5 s, it must not have.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    EXPECT_EQ(logText().find("info Scene MainMenu"), std::string::npos) << logText();
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowmap", id}));
    EXPECT_TRUE(waitForLine(log, "info Scene MainMenu", 10)) << logText();
    EXPECT_TRUE(game->running());
}

// A real click on the video card's Skip - the X server hands the window its press and release
// together, so the game gets both in one frame - skips the video and reaches nothing under the
// card: on level 1 Skip lies over a difference, which stays unfound, and no wrong tap is charged.
TEST_F(WindowSession, AClickOnTheVideoCardsSkipReachesNothingBehindIt) {
    startGame({});
    std::optional<std::string> windowLine = waitForLine(log, "info Window ", 20);
    ASSERT_TRUE(windowLine) << logText();
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(windowLine->c_str(), "info Window %dx%d", &width, &height), 2) << *windowLine;
    // Where the level button, the hint button and the card's Skip are, from the same game run
    // headless at the window's size.
    TestGame headless(SPOTDIFF_CONTENT_DIR,
                      Screen{width, height, {0, 0, float(width), float(height)}, false});
    headless.start();
    headless.wait(4.5f);
    SceneObject* level = headless.find("Level1");
    ASSERT_NE(level, nullptr);
    Rect levelButton = topLeftRect(*level);
    headless.tapObject(*level);
    headless.wait(6);
    SceneObject* hint = headless.find("TopPanel/Hint");
    ASSERT_TRUE(hint && hint->activeInHierarchy());
    Rect hintButton = topLeftRect(*hint);
    headless.tapObject(*hint);
    headless.frames(2);
    World* card = headless.app().ads().cardWorld();
    ASSERT_NE(card, nullptr);
    SceneObject* skip = card->forEachObject([](SceneObject& o) { return o.name() == "AdSkip"; });
    ASSERT_NE(skip, nullptr);
    Rect skipButton = topLeftRect(*skip);

    ASSERT_TRUE(waitForLine(log, "info Scene MainMenu", 20)) << logText();
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the buttons' entrance
    auto click = [&](Rect r) {
        Vec2 at = middle(r);
        return runOn(display->name(), {"xdotool", "mousemove", "--window", id, std::to_string(int(at.x)),
                                       std::to_string(int(at.y)), "click", "1"});
    };
    ASSERT_TRUE(click(levelButton));
    ASSERT_TRUE(waitForLine(log, "info Scene GamePlay", 10)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(6000));  // a video becomes ready
    ASSERT_TRUE(click(hintButton));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));  // the card is up
    ASSERT_TRUE(click(skipButton));
    EXPECT_TRUE(waitForLine(log, "info The ad was skipped before reaching the end.", 5)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_EQ(logText().find("info Check Box position = "), std::string::npos) << logText();
    EXPECT_EQ(logText().find("info Wrong tap: "), std::string::npos) << logText();
    EXPECT_TRUE(game->running());
}

// A press that the window loses the focus under (another window taken up, a system dialog) is taken
// away: its release, wherever it comes, clicks nothing. The next real click does.
TEST_F(WindowSession, APressTheWindowLosesTheFocusUnderClicksNothing) {
    startGame({});
    std::optional<std::string> windowLine = waitForLine(log, "info Window ", 20);
    ASSERT_TRUE(windowLine) << logText();
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(windowLine->c_str(), "info Window %dx%d", &width, &height), 2) << *windowLine;
    Layout layout = layoutAt(width, height);
    ASSERT_GT(layout.levelButton.width, 0);
    ASSERT_TRUE(waitForLine(log, "info Scene MainMenu", 20)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the level buttons come in
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    // The focus goes to the screen's root window: there is no window manager to hand it elsewhere.
    std::optional<std::string> root =
        runOn(display->name(), {"xdotool", "search", "--maxdepth", "0", "--name", ""});
    ASSERT_TRUE(root && !root->empty());
    std::string rootId = root->substr(0, root->find('\n'));
    Vec2 button = middle(layout.levelButton);
    std::string x = std::to_string(int(button.x)), y = std::to_string(int(button.y));
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowfocus", "--sync", id}));
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "mousemove", "--window", id, x, y, "mousedown", "1"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowfocus", rootId}));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowfocus", "--sync", id, "mouseup", "1"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(logText().find("info Scene " + layout.playScene), std::string::npos) << logText();
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "mousemove", "--window", id, x, y, "click", "1"}));
    EXPECT_TRUE(waitForLine(log, "info Scene " + layout.playScene, 10)) << logText();
}

TEST(NoDisplay, TheGameSaysItCannotOpenAWindowAndStops) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("spotdiff-nodisplay-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string log = (dir / "game.log").string();
    ChildProcess game({SPOTDIFF_BINARY, "--mute", "--data-dir", dir.string()}, "", log);
    EXPECT_EQ(game.waitForExit(10), 1);
    std::ifstream in(log);
    std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("spotdiff: cannot open a window: "), std::string::npos) << text;
    std::filesystem::remove_all(dir);
}

// The middles of level 1's five differences in the top picture, in window pixels, as the headless
// game at that size places them.
std::vector<Vec2> differencesAt(int width, int height) {
    TestGame game(SPOTDIFF_CONTENT_DIR, Screen{width, height, {0, 0, float(width), float(height)}, false});
    game.start();
    game.wait(3.5f);
    if (SceneObject* level = game.find("Level1")) game.tapObject(*level);
    game.wait(1);
    std::vector<Vec2> middles;
    if (SceneObject* top = game.find("GamePlay/Top"))
        for (int k = 0; k < top->childCount(); ++k) middles.push_back(middle(topLeftRect(*top->child(k))));
    return middles;
}

// Level 1 upright at 390x844 with its first four differences found, then turned to 844x390, as the
// headless rasteriser draws it; `clock` is where the clock stands, in window pixels.
Canvas8 turnedWithFourFound(Rect& clock) {
    TestGame game(SPOTDIFF_CONTENT_DIR, Screen{390, 844, {0, 0, 390, 844}, false});
    game.start();
    game.wait(3.5f);
    if (SceneObject* level = game.find("Level1")) game.tapObject(*level);
    game.wait(1);
    for (int k = 0; k < 4; ++k)
        if (SceneObject* area = game.find("GamePlay/Top/Diff" + std::to_string(k))) game.tapObject(*area);
    game.wait(1.5f);
    game.resize(Screen{844, 390, {0, 0, 844, 390}, false});
    game.wait(1);
    if (SceneObject* timer = game.find("TopPanel/Timer")) clock = topLeftRect(*timer);
    Canvas8 picture{844, 390, std::vector<std::uint8_t>(std::size_t(844) * 390 * 4, 255)};
    rasterize(game.app().drawList(), game.app().resources().textures(), picture);
    return picture;
}

int linesStarting(const std::string& text, const std::string& prefix) {
    int count = 0;
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
        count += at == 0 || text[at - 1] == '\n';
    return count;
}

// A window turned from upright to wide in the middle of a level, four differences found: the level
// goes on in the wide layout at once, and a real click on the fifth difference where that layout
// shows it completes the level, which is saved.
TEST_F(WindowSession, AWindowTurnedMidLevelPlaysTheSameLevelOnInTheNewShape) {
    startGame({"--size", "390x844"});
    ASSERT_TRUE(waitForLine(log, "info Scene MainMenu", 20)) << logText();
    Layout upright = layoutAt(390, 844), turned = layoutAt(844, 390);
    std::vector<Vec2> uprightFinds = differencesAt(390, 844), turnedFinds = differencesAt(844, 390);
    ASSERT_EQ(uprightFinds.size(), 5u);
    ASSERT_EQ(turnedFinds.size(), 5u);
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    auto click = [&](Vec2 at) {
        return runOn(display->name(), {"xdotool", "mousemove", "--window", id, std::to_string(int(at.x)),
                                       std::to_string(int(at.y)), "click", "1"});
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    ASSERT_TRUE(click(middle(upright.levelButton)));
    ASSERT_TRUE(waitForLine(log, "info Scene " + upright.playScene, 10)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(click(uprightFinds[std::size_t(k)]));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(linesStarting(logText(), "info Check Box position = "), 4) << logText();

    // Moved to the corner first, so that the turned window lies wholly on the display.
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowmove", id, "0", "0"}));
    ASSERT_TRUE(runOn(display->name(), {"xdotool", "windowsize", id, "844", "390"}));
    ASSERT_TRUE(waitForLine(
        log,
        "info Scene '" + upright.playScene + "' laid out as '" + turned.playScene + "' for a 844x390 screen",
        5))
        << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::string shotPath = std::string(SD_DESKTOP_SCREENS) + "/turned_mid_level.png";
    std::optional<Canvas8> shot = screenshot(display->name(), id, shotPath);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 844);
    // The window shows what the headless game shows turned in the same state, but for the clock.
    Rect clock;
    Canvas8 expected = turnedWithFourFound(clock);
    ASSERT_EQ(shot->rgba.size(), expected.rgba.size());
    EXPECT_LT(shareOff(*shot, expected, 40, clock), 0.01) << shotPath;

    ASSERT_TRUE(click(turnedFinds[4]));
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    std::string text = logText();
    EXPECT_EQ(linesStarting(text, "info Check Box position = "), 5) << text;
    EXPECT_EQ(text.find("info Wrong tap: "), std::string::npos) << text;
    EXPECT_EQ(text.find("error "), std::string::npos) << text;
    std::ifstream prefs(dataDir / "prefs.txt");
    std::string stored(std::istreambuf_iterator<char>(prefs), {});
    EXPECT_NE(stored.find("level=2"), std::string::npos) << stored;
}

class WindowTest : public WindowSession, public ::testing::WithParamInterface<Shape> {};

TEST_P(WindowTest, AClickOnTheFirstLevelOpensItsPlayScreen) {
    startGame(GetParam().args);

    std::optional<std::string> windowLine = waitForLine(log, "info Window ", 20);
    ASSERT_TRUE(windowLine) << logText();
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(windowLine->c_str(), "info Window %dx%d", &width, &height), 2) << *windowLine;
    Layout layout = layoutAt(width, height);
    ASSERT_GT(layout.levelButton.width, 0) << "no Level1 button at " << width << "x" << height;
    EXPECT_EQ(layout.playScene, GetParam().playScene);

    ASSERT_TRUE(waitForLine(log, "info Scene MainMenu", 20)) << logText();
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    std::string screens = std::string(SD_DESKTOP_SCREENS) + "/" + GetParam().name;
    std::optional<Canvas8> menu = settledScreenshot(id, screens + "_menu.png", layout.title);
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->rgba.size(), layout.levelSelect.rgba.size())
        << "the window is not " << width << "x" << height;
    // The GPU's drawing of the level select and the reference rasteriser's agree, pixel for pixel
    // within filtering, but for a stray few.
    EXPECT_LT(shareOff(*menu, layout.levelSelect, 40, layout.title), 0.001) << screens << "_menu.png";

    auto click = [&](Vec2 at) {
        return runOn(display->name(), {"xdotool", "mousemove", "--window", id, std::to_string(int(at.x)),
                                       std::to_string(int(at.y)), "click", "1"});
    };
    ASSERT_TRUE(click(middle(layout.levelButton)));

    ASSERT_TRUE(waitForLine(log, "info Scene " + layout.playScene, 10)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));  // the board is set up and shown
    std::string shotPath = screens + "_play.png";
    std::optional<Canvas8> shot = screenshot(display->name(), id, shotPath);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(game->running()) << logText();
    EXPECT_EQ(logText().find("error "), std::string::npos) << logText();

    EXPECT_EQ(shot->width, width);
    EXPECT_EQ(shot->height, height);
    EXPECT_GT(distinctColours(*shot), 2000) << "the window does not show the play screen: " << shotPath;
    std::string error;
    std::optional<Canvas8> picture =
        readPng(std::string(SPOTDIFF_CONTENT_DIR) + "/sprites/" + layout.topSprite + ".png", &error);
    ASSERT_TRUE(picture) << error;
    // The right picture in the right place measures about 1; ten pixels off, about 8; another level's,
    // 25 or more.
    EXPECT_LT(pictureDistance(*shot, layout.topPicture, *picture), 5) << shotPath;

    // A real click, whose press and release the window gets together, on a difference finds it and
    // is no wrong tap; one on a spot of the picture with no difference is.
    ASSERT_TRUE(click(layout.difference));
    EXPECT_TRUE(waitForLine(log, "info Check Box position = ", 5)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(logText().find("info Wrong tap: "), std::string::npos) << logText();
    ASSERT_TRUE(click(layout.nothing));
    EXPECT_TRUE(waitForLine(log, "info Wrong tap: ", 5)) << logText();
}

// The wheel zooms both pictures about the pointer and a drag with the first button pans them; then a
// real click on a difference where the zoomed view shows it finds it, and one beside every
// difference costs time, while the wheel and the drag cost none.
TEST_F(WindowSession, TheWheelZoomsADragPansAndZoomedAClickFindsOrMisses) {
    startGame({});
    std::optional<std::string> windowLine = waitForLine(log, "info Window ", 20);
    ASSERT_TRUE(windowLine) << logText();
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(windowLine->c_str(), "info Window %dx%d", &width, &height), 2) << *windowLine;
    Layout layout = layoutAt(width, height, true);
    ASSERT_GT(layout.zoomedDifference.x, 0) << "no difference shows zoomed";
    ASSERT_GT(layout.zoomedNothing.x, 0) << "no spot zoomed on no difference";
    ASSERT_TRUE(waitForLine(log, "info Scene MainMenu", 20)) << logText();
    std::string id = windowId();
    ASSERT_FALSE(id.empty());
    auto xdo = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        return runOn(display->name(), args).has_value();
    };
    auto at = [](Vec2 p) {
        return std::vector<std::string>{std::to_string(int(p.x)), std::to_string(int(p.y))};
    };
    auto moveTo = [&](Vec2 p) {
        std::vector<std::string> args{"mousemove", "--window", id};
        for (const std::string& n : at(p)) args.push_back(n);
        return args;
    };
    auto click = [&](Vec2 p) {
        std::vector<std::string> args = moveTo(p);
        args.insert(args.end(), {"click", "1"});
        return xdo(args);
    };
    ASSERT_TRUE(click(middle(layout.levelButton)));
    ASSERT_TRUE(waitForLine(log, "info Scene " + layout.playScene, 10)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));

    std::vector<std::string> wheel = moveTo(layout.wheelAt);
    wheel.insert(wheel.end(), {"click", "--repeat", "3", "--delay", "30", "4"});
    ASSERT_TRUE(xdo(wheel));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::vector<std::string> drag = moveTo(layout.dragFrom);
    drag.insert(drag.end(), {"mousedown", "1", "sleep", "0.1"});
    std::vector<std::string> to = moveTo(layout.dragTo);
    drag.insert(drag.end(), to.begin(), to.end());
    drag.insert(drag.end(), {"sleep", "0.1", "mouseup", "1"});
    ASSERT_TRUE(xdo(drag));
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(logText().find("info Wrong tap: "), std::string::npos) << "a wheel or a drag cost time";
    EXPECT_EQ(logText().find("info Check Box position = "), std::string::npos) << "a drag found something";

    ASSERT_TRUE(click(layout.zoomedDifference));
    EXPECT_TRUE(waitForLine(log, "info Check Box position = ", 5)) << logText();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(logText().find("info Wrong tap: "), std::string::npos) << logText();
    ASSERT_TRUE(click(layout.zoomedNothing));
    EXPECT_TRUE(waitForLine(log, "info Wrong tap: ", 5)) << logText();
    screenshot(display->name(), id, std::string(SD_DESKTOP_SCREENS) + "/phone_zoomed.png");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowTest,
                         ::testing::Values(Shape{"phone", {}, "GamePlay"},
                                           Shape{"tall", {"--device", "tall"}, "GamePlay_iPhoneX"},
                                           Shape{"squat", {"--device", "squat"}, "GamePlay_Ipad"},
                                           Shape{"landscape", {"--landscape"}, "GamePlay_Landscape"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd::test
