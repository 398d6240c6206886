/*
 * Plays a script against the real App without a window. runHeadless reads the options and the
 * script and parses all of it before it builds a Runner, so a mistake on the last line is reported
 * before any command has run. Runner::run builds the App and gives execute one command at a time;
 * whatever needs time to pass goes through runFrame, which sets the screen and pointer, moves the
 * clock and runs a frame. The App reports back through the Runner, which is its log, platform and
 * observer, and out stamps the reports with the clock.
 */
#include "platform/backends/headless/headless_runner.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <tuple>

#include "platform/app/app.h"
#include "platform/backends/common/folders.h"
#include "platform/backends/common/local_jobs.h"
#include "platform/backends/common/object_path.h"
#include "platform/backends/common/command_line.h"
#include "platform/backends/headless/object_report.h"
#include "platform/backends/headless/script.h"
#include "platform/content/content_files.h"
#include "platform/draw/png.h"
#include "platform/draw/rasterizer.h"
#include "platform/base/log.h"
#include "platform/store/file_storage.h"
#include "platform/ui/rect_transform.h"

namespace sd {

namespace {

constexpr double kDragSeconds = 0.3;
constexpr double kPinchSeconds = 0.5;
constexpr float kPinchSpan = 200;  // pixels between the two fingers as a pinch starts

// The script's text, at most kLargestScript bytes of it, from a file or ('-') standard input; or
// what keeps it from being read (a directory, an endless device, a file too large).
std::string readScript(const std::string& path, std::string& text) {
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) return std::strerror(errno);
    // One byte more than the limit, so that a file of exactly kLargestScript bytes passes and a
    // longer one shows itself, without reading an endless input to its end.
    text.resize(kLargestScript + 1);
    std::size_t got = std::fread(text.data(), 1, text.size(), file);
    // errno is saved before fclose, which may change it.
    int readError = std::ferror(file) ? errno : 0;
    if (file != stdin) std::fclose(file);
    text.resize(got);
    if (readError) return std::strerror(readError);
    if (got > kLargestScript) return "more than " + std::to_string(kLargestScript) + " bytes";
    return {};
}

// Holds the one App and what it calls back into. The App is handed this object's address, so the
// Runner must outlive it: app_ is declared after options_ and jobs_ and is therefore destroyed
// before them.
class Runner : public Log, public WorldObserver, public Platform {
public:
    Runner(const HeadlessOptions& options, std::map<std::string, JobWork> works)
        : options_(options), dt_(1.0f / static_cast<float>(options.fps)),
          jobs_(std::move(works), LocalJobs::Mode::AtOnce) {}

    int run(const std::vector<ScriptCommand>& commands,
            const std::function<void(ComponentRegistry&)>& registerGame);

    void write(LogLevel level, std::string_view text) override { out(logLine(level, text)); }
    void audioEvent(AudioEvent event, const std::string& clip, const std::string& player) override {
        out(audioEventLine(event, clip, player));
    }
    void sceneLoaded(const std::string& name) override { out("scene " + name); }
    void openUrl(const std::string& address) override { out("url " + address); }
    Jobs* jobs() override { return &jobs_; }
    std::string localDate() const override {
        return options_.date.empty() ? Platform::localDate() : options_.date;
    }
    bool reducedMotion() const override { return options_.reducedMotion; }
    void announce(const std::string& text) override { out("announce " + text); }

private:
    void out(const std::string& line) {
        std::printf("[%.3f] %s\n", time_, printableLine(line).c_str());
        // Flushed line by line, so a reader on a pipe sees each report as it happens.
        std::fflush(stdout);
    }
    // Returns false to stop the run (the line was reported).
    bool execute(const ScriptCommand& c);
    void runFrame(PointerState pointer = {});
    // The script counts y from the top, the world from the bottom: on a screen 1920 high, y 100
    // becomes 1820. The height is the one in force now, so a resize changes what the same numbers
    // mean.
    Vec2 toScreen(float x, float y) const { return {x, static_cast<float>(options_.screen.height) - y}; }
    void tapAt(Vec2 p);
    // The frames a gesture of that many seconds takes, at least one.
    int stepsOf(double seconds) const {
        // The small deduction absorbs rounding in the quotient: 0.3 seconds at 60 frames a second
        // is 18 steps, and a result a hair above 18 must not become 19.
        return std::max(1, static_cast<int>(std::ceil(seconds / dt_ - 1e-6)));
    }
    // An advertisement card, while one is up, lies over the game: its objects are found first.
    SceneObject* find(const std::string& path) const {
        World* card = app_->ads().cardWorld();
        SceneObject* onCard = card ? findByPath(*card, path) : nullptr;
        return onCard ? onCard : findByPath(app_->world(), path);
    }
    bool fail(const ScriptCommand& c, const std::string& message) {
        std::string line = "spotdiff: script line " + std::to_string(c.line) + ": " + message;
        std::fprintf(stderr, "%s\n", printableLine(line).c_str());
        return false;
    }

    // A copy, because resize changes the screen in it while the script runs.
    HeadlessOptions options_;
    float dt_;
    LocalJobs jobs_;
    double time_ = 0;
    std::unique_ptr<App> app_;
    bool started_ = false;
    Vec2 lastPointer_;
};

// Does nothing before start, not even move the clock. The clock moves before the app's frame, so
// what a frame reports carries the time at its end: the first frame at 60 frames a second reports
// at 0.017.
void Runner::runFrame(PointerState pointer) {
    if (!started_) return;
    app_->world().setScreen(options_.screen);
    app_->world().setPointer(pointer);
    time_ += dt_;
    app_->frame(dt_);
}

// A tap is a press and a release in one frame, as a quick finger or a clicking tool gives it on a
// slow device: the hardest case for whatever tells a find from a miss.
void Runner::tapAt(Vec2 p) { runFrame({false, true, true, p}); }

int Runner::run(const std::vector<ScriptCommand>& commands,
                const std::function<void(ComponentRegistry&)>& registerGame) {
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    AppConfig config;
    config.contentDir = options_.content;
    config.media = contentFiles(options_.content);
    config.storage = std::make_unique<FileStorage>(options_.dataDir + "/prefs.txt");
    config.log = this;
    config.platform = this;
    config.observer = this;
    config.adsReport = [this](const std::string& what) { out("ads " + what); };
    config.registerGame = registerGame;
    app_ = std::make_unique<App>(std::move(config));
    // The App exists before the first command, so prefs and ads lines can act on it ahead of
    // start. It gets the screen here because start comes before the first runFrame, which would
    // otherwise be the first to pass it on.
    app_->world().setScreen(options_.screen);
    for (const ScriptCommand& c : commands) {
        // Ends with status 0 without reaching execute, whose own Quit case only completes the
        // switch.
        if (c.kind == ScriptCommand::Kind::Quit) break;
        if (!execute(c)) return 2;
    }
    return 0;
}

bool Runner::execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    World& world = app_->world();
    // The commands that only set something up may come before start. Those that run frames must be
    // held back until then, above all wait, whose loop would never end while runFrame leaves the
    // clock still.
    bool needsStart = c.kind != K::Start && c.kind != K::Prefs && c.kind != K::PrefsDump &&
                      c.kind != K::AdsReady && c.kind != K::AdsNext && c.kind != K::Dt && c.kind != K::Resize;
    if (needsStart && !started_) return fail(c, "the game has not been started (use 'start' first)");
    switch (c.kind) {
        case K::Start:
            if (!app_->start()) return fail(c, "the first scene could not be loaded");
            started_ = true;
            runFrame();
            return true;
        case K::Wait: {
            // Runs whole frames until the time is reached, so it may overshoot: with dt 0.25, wait
            // 0.3 takes two frames. The tiny margin spares an extra frame when the added-up times
            // fall just short, and wait 0 runs none.
            double end = time_ + c.numbers[0] - 1e-9;
            while (time_ < end) runFrame({false, false, false, lastPointer_});
            return true;
        }
        case K::Frames:
            for (int i = 0; i < static_cast<int>(c.numbers[0]); ++i) runFrame();
            return true;
        case K::Dt:
            dt_ = c.numbers[0];
            return true;
        case K::Load:
            world.loadScene(c.text);
            runFrame();
            return true;
        case K::Resize: {
            Screen& screen = options_.screen;
            // Only the copy in options_ changes here; the world gets it with the next frame. A
            // safe area from the command line is replaced by the whole screen.
            screen.width = static_cast<int>(c.numbers[0]);
            screen.height = static_cast<int>(c.numbers[1]);
            screen.safeArea = {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
            return true;
        }
        case K::Tap:
            tapAt(toScreen(c.numbers[0], c.numbers[1]));
            return true;
        case K::Press:
            lastPointer_ = toScreen(c.numbers[0], c.numbers[1]);
            runFrame({true, true, false, lastPointer_});
            return true;
        case K::Release:
            lastPointer_ = toScreen(c.numbers[0], c.numbers[1]);
            runFrame({false, false, true, lastPointer_});
            return true;
        case K::Drag: {
            Vec2 a = toScreen(c.numbers[0], c.numbers[1]), b = toScreen(c.numbers[2], c.numbers[3]);
            // One press, steps - 1 moves and one release: at 60 frames a second the default 0.3
            // seconds gives 18 steps and 19 frames in all, the tenth of them at the halfway point.
            // A drag of one step has no moves between.
            int steps = stepsOf(c.numbers.size() > 4 ? c.numbers[4] : kDragSeconds);
            runFrame({true, true, false, a});
            for (int i = 1; i < steps; ++i)
                runFrame({true, false, false, lerp(a, b, static_cast<float>(i) / steps)});
            runFrame({false, false, true, b});
            lastPointer_ = b;
            return true;
        }
        case K::Pinch: {
            Vec2 middle = toScreen(c.numbers[0], c.numbers[1]);
            auto fingers = [&](float t) {
                // The fingers stay level, on either side of the middle. With a scale of 2 each
                // goes from 100 to 200 pixels away, so the span grows from 200 to 400.
                float half = lerp(1.0f, static_cast<float>(c.numbers[2]), t) * kPinchSpan / 2;
                return std::pair{middle - Vec2{half, 0}, middle + Vec2{half, 0}};
            };
            int steps = stepsOf(c.numbers.size() > 3 ? c.numbers[3] : kPinchSeconds);
            auto [first, second] = fingers(0);
            runFrame({.held = true, .wentDown = true, .position = first, .second = second});
            // Unlike a drag's, this loop includes the last step, so the full scale is reached
            // while both fingers are still held. The release then names only the first finger.
            for (int i = 1; i <= steps; ++i) {
                std::tie(first, second) = fingers(static_cast<float>(i) / steps);
                runFrame({.held = true, .position = first, .second = second});
            }
            runFrame({false, false, true, first});
            lastPointer_ = first;
            return true;
        }
        case K::Wheel:
            lastPointer_ = toScreen(c.numbers[0], c.numbers[1]);
            runFrame({.position = lastPointer_, .wheel = static_cast<float>(c.numbers[2])});
            return true;
        case K::TapObject: {
            SceneObject* o = find(c.text);
            if (!o || !o->rect()) return fail(c, "no object with a rectangle at '" + c.text + "'");
            // Already in the world's coordinates, from the lower left, so the centre goes to tapAt
            // without toScreen.
            Rect r = o->rect()->screenRect();
            tapAt({r.x + r.width / 2, r.y + r.height / 2});
            return true;
        }
        case K::Call: {
            // The parser has accepted only two identifiers with a dot between, so the dot is
            // there. A call without a number passes 0, and no frame runs afterwards.
            auto dot = c.text.find('.');
            std::string type = c.text.substr(0, dot), operation = c.text.substr(dot + 1);
            Behaviour* target = world.findBehaviour(type);
            if (!target) return fail(c, "no active behaviour " + type);
            if (!target->call(operation, c.numbers.empty() ? 0 : static_cast<int>(c.numbers[0])))
                return fail(c, type + " has no operation " + operation);
            return true;
        }
        case K::AdsReady:
            app_->simulatedAds()->overrideReady(c.text == "on");
            return true;
        case K::AdsNext:
            app_->simulatedAds()->decideNextResult(c.text == "skipped"  ? ShowResult::Skipped
                                                   : c.text == "failed" ? ShowResult::Failed
                                                                        : ShowResult::Finished);
            return true;
        case K::Prefs:
            app_->prefs().setInt(c.text, static_cast<int>(c.numbers[0]));
            app_->prefs().save();
            return true;
        case K::PrefsDump: {
            JsonValue j = JsonValue::object();
            for (auto& [key, value] : app_->prefs().entries()) j[key] = value;
            out("prefs " + j.dump());
            return true;
        }
        case K::Print: {
            SceneObject* o = find(c.text);
            if (!o) return fail(c, "no object at '" + c.text + "'");
            out("print " + describeObject(*o).dump());
            return true;
        }
        case K::Inspect: {
            // Searches the game's world alone, not an advertisement card as print does. If an
            // object has several components of the type, its last one is reported.
            Component* found = nullptr;
            world.forEachObject([&](SceneObject& o) {
                for (auto& comp : o.components())
                    if (comp->typeName() == c.text) found = comp.get();
                return found != nullptr;
            });
            if (!found) return fail(c, "no behaviour " + c.text);
            out("inspect " + describeFields(*found).dump());
            return true;
        }
        case K::Screenshot: {
            // Four bytes a pixel; the largest screen, 16384 on both sides, takes 1 GiB.
            Canvas8 canvas{
                options_.screen.width, options_.screen.height,
                std::vector<std::uint8_t>(
                    static_cast<std::size_t>(options_.screen.width) * options_.screen.height * 4, 0)};
            // Sets the alpha of each pixel, so the picture starts as opaque black instead of
            // clear.
            for (std::size_t i = 3; i < canvas.rgba.size(); i += 4) canvas.rgba[i] = 255;
            rasterize(app_->drawList(), app_->resources().textures(), canvas);
            std::string problem;
            if (!writePng(c.text, canvas, &problem))
                return fail(c, "cannot write the screenshot " + c.text + ": " + problem);
            return true;
        }
        case K::Quit:
            return true;
    }
    return true;
}

}  // namespace

int runHeadless(const std::vector<std::string>& args,
                const std::function<void(ComponentRegistry&)>& registerGame,
                std::map<std::string, JobWork> works) {
    HeadlessOptions options;
    // Set before parsing, so that --content can replace it.
    options.content = defaultContentDir();
    if (int status = parseHeadlessOptions(args, options); status >= 0) return status;
    if (!chooseDataDir(options.dataDir)) return 2;
    std::string text;
    if (std::string problem = readScript(options.script, text); !problem.empty()) {
        std::cerr << printableLine("spotdiff: cannot read the script " + options.script + ": " + problem)
                  << "\n";
        return 2;
    }
    auto parsed = parseScript(text);
    if (auto* bad = std::get_if<ScriptError>(&parsed)) {
        std::cerr << printableLine("spotdiff: script line " + std::to_string(bad->line) + ": " + bad->message)
                  << "\n";
        return 2;
    }
    Runner runner(options, std::move(works));
    return runner.run(std::get<std::vector<ScriptCommand>>(parsed), registerGame);
}

}  // namespace sd
