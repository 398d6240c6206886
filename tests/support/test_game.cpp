/*
 * Makes throwaway content folders and drives an App over them frame by frame, with no window.
 * After construction, input and screen changes reach the world through pointerFrame(), and taps
 * and waits are just runs of such frames. The App reports back through the overridden Log,
 * Platform and WorldObserver methods and the ads callback, which append to lines_ in the order
 * things happen. A test loads or starts a scene, taps or waits, then reads the lines.
 */
#include "tests/support/test_game.h"

#include <fstream>
#include <random>

#include "game_components.h"
#include "levels/daily_level.h"
#include "platform/backends/common/object_path.h"
#include "platform/content/content_files.h"
#include "platform/store/memory_storage.h"
#include "platform/ui/rect_transform.h"
#include "progress/daily_puzzle.h"

namespace sd::test {

TempContent::TempContent() {
    std::random_device random;
    dir_ = (std::filesystem::temp_directory_path() / ("spotdiff-test-" + std::to_string(random()))).string();
    std::filesystem::create_directories(dir_);
}

// Links made by borrow() are removed without being followed, so the built content stays. The error
// code keeps a failed removal from throwing out of the destructor.
TempContent::~TempContent() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

// Folders are created first because opening a stream does not make them, and binary mode keeps
// line ends as given. Below a borrowed folder the path would lead through the link into the built
// content, so write beside such folders.
TempContent& TempContent::file(const std::string& relativePath, const std::string& text) {
    std::filesystem::path path = std::filesystem::path(dir_) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return *this;
}

TempContent& TempContent::borrow(const std::string& relativePath) {
    std::filesystem::path target = std::filesystem::path(dir_) / relativePath;
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_symlink(std::filesystem::path(SPOTDIFF_CONTENT_DIR) / relativePath, target);
    return *this;
}

TestGame::TestGame(std::string contentDir, Screen screen, std::map<std::string, int> prefs,
                   std::function<void(ComponentRegistry&)> registerMore)
    : screen_(screen), jobs_({{DailyPuzzle::kWork, assets::makeDailyLevel}}, LocalJobs::Mode::AtOnce) {
    // A screen given without a safe area gets one covering it whole: 1080 x 1920 becomes {0, 0,
    // 1080, 1920}.
    if (screen_.safeArea.width == 0)
        screen_.safeArea = {0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
    auto storage = std::make_unique<MemoryStorage>();
    AppConfig config;
    // Has to come before the next line, which moves contentDir away.
    config.media = contentFiles(contentDir);
    config.contentDir = std::move(contentDir);
    config.storage = std::move(storage);
    config.log = this;
    config.platform = this;
    config.observer = this;
    config.adsReport = [this](const std::string& what) { lines_.push_back("ads " + what); };
    config.registerGame = [registerMore](ComponentRegistry& registry) {
        registerGameComponents(registry);
        if (registerMore) registerMore(registry);
    };
    app_ = std::make_unique<App>(std::move(config));
    for (auto& [key, value] : prefs) app_->prefs().setInt(key, value);
    world().setScreen(screen_);
}

bool TestGame::load(const std::string& scene) {
    if (!world().loadSceneNow(scene)) return false;
    frames(1);
    return true;
}

bool TestGame::start() {
    if (!app_->start()) return false;
    frames(1);
    return true;
}

void TestGame::pointerFrame(PointerState pointer) {
    world().setScreen(screen_);
    world().setPointer(pointer);
    static const std::function<void(const DrawList&)> drawNothing = [](const DrawList&) {};
    lastDrawn_ = app_->frame(kFrame, drawing_ ? drawNothing : nullptr);
}

void TestGame::frames(int n) {
    for (int i = 0; i < n; ++i) pointerFrame({});
}

void TestGame::wait(float seconds) {
    // The billionth of a second taken off keeps rounding in the summed frame times from costing an
    // extra frame: half a second is 30 frames, not 31. Game time must advance, or the loop never
    // ends.
    double end = world().time() + seconds - 1e-9;
    while (world().time() < end) frames(1);
}

void TestGame::tap(float x, float y) {
    // The world counts y from the bottom: on a screen 1920 high, y = 100 becomes 1820. tapObject()
    // needs no such turn, as screenRect() already counts that way.
    Vec2 p{x, static_cast<float>(screen_.height) - y};
    pointerFrame({true, true, false, p});
    pointerFrame({false, false, true, p});
}

void TestGame::tapObject(const SceneObject& object) {
    Rect r = object.rect()->screenRect();
    Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    pointerFrame({true, true, false, p});
    pointerFrame({false, false, true, p});
}

SceneObject* TestGame::find(const std::string& runnerPath) { return findByPath(world(), runnerPath); }

std::vector<std::string> TestGame::takeLines() { return std::exchange(lines_, {}); }

bool TestGame::saw(const std::string& line) const { return count(line) > 0; }

int TestGame::count(const std::string& line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void TestGame::write(LogLevel level, std::string_view text) { lines_.push_back(logLine(level, text)); }

void TestGame::audioEvent(AudioEvent event, const std::string& clip, const std::string& player) {
    lines_.push_back(audioEventLine(event, clip, player));
}

void TestGame::sceneLoaded(const std::string& name) { lines_.push_back("scene " + name); }

void TestGame::openUrl(const std::string& address) { lines_.push_back("url " + address); }

}  // namespace sd::test
