#include "platform/backends/desktop/desktop_runner.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/app/app.h"
#include "platform/backends/common/local_jobs.h"
#include "platform/backends/common/folders.h"
#include "platform/backends/desktop/window_fit.h"
#include "platform/backends/common/escape_key.h"
#include "platform/backends/common/zoom_keys.h"
#include "platform/backends/desktop/background_clips.h"
#include "platform/backends/desktop/frame_clock.h"
#include "platform/backends/desktop/frame_report.h"
#include "platform/backends/desktop/sdl_audio.h"
#include "platform/backends/desktop/sdl_draw.h"
#include "platform/backends/desktop/sdl_pointer.h"
#include "platform/content/content_files.h"
#include "platform/draw/png.h"
#include "platform/base/log.h"
#include "platform/store/file_storage.h"

namespace sd {

namespace {

// The browser for web addresses, and a log line at each scene change (so a player's log tells where
// things happened, and scripts driving the window know when a screen is up).
class DesktopPlatform : public Platform, public WorldObserver {
public:
    DesktopPlatform(Log& log, std::map<std::string, JobWork> works, std::string date, bool reducedMotion)
        : log_(log), jobs_(std::move(works), LocalJobs::Mode::OnAThread), date_(std::move(date)),
          reducedMotion_(reducedMotion) {}
    void openUrl(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) log_.error("Cannot open " + address + ": " + SDL_GetError());
    }
    Jobs* jobs() override { return &jobs_; }
    std::string localDate() const override { return date_.empty() ? Platform::localDate() : date_; }
    void sceneLoaded(const std::string& name) override { log_.info("Scene " + name); }
    void audioEvent(AudioEvent, const std::string&, const std::string&) override {}
    bool reducedMotion() const override { return reducedMotion_; }
    bool touchScreen() const override { return false; }

private:
    Log& log_;
    LocalJobs jobs_;
    std::string date_;  // fixed by --date, or empty
    bool reducedMotion_;
};

// Removes the stored preferences and whatever a save or a damaged file left beside them.
void resetProgress(const std::string& dataDir) {
    bool removedAny = false;
    for (const std::string& file : FileStorage::filesOf(dataDir + "/prefs.txt")) {
        std::error_code ec;
        if (std::filesystem::remove(file, ec)) {
            std::printf("Removed %s\n", file.c_str());
            removedAny = true;
        } else if (ec) {
            std::fprintf(stderr, "spotdiff: cannot remove %s: %s\n", file.c_str(), ec.message().c_str());
        }
    }
    if (!removedAny) std::printf("No stored progress in %s\n", dataDir.c_str());
}

struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// With no display to show a window on, SDL falls back to its invisible offscreen driver: for a player
// that is no window at all, unless they asked for that driver themselves (SDL_VIDEODRIVER).
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return driver && (!invisible || (asked && *asked));
}

// Opens the window and its renderer (the GPU's, else software); false, after a line, when neither opens.
bool openWindow(const DesktopOptions& options, SdlWindow& out, Log& log) {
    if (!hasDisplay()) {
        std::fprintf(stderr, "spotdiff: cannot open a window: no display to show it on (is DISPLAY set?)\n");
        return false;
    }
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    WindowSize display{usable.w, usable.h};
    WindowSize size = fitWindow(options.displayShape ? display : options.shape, display);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    out.window = SDL_CreateWindow("spotdiff", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    if (!out.window) {
        std::fprintf(stderr, "spotdiff: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!out.renderer) {
        log.info(std::string("No GPU renderer (") + SDL_GetError() + "): drawing in software");
        out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!out.renderer) {
        std::fprintf(stderr, "spotdiff: cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(out.renderer, &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    log.info(std::string("Window ") + std::to_string(size.width) + "x" + std::to_string(size.height) +
             " on " + (driver ? driver : "?") + ", drawn with " + info.name);
    return true;
}

void setWindowIcon(SDL_Window* window, const std::string& contentDir, Log& log) {
    std::string error;
    std::optional<Canvas8> icon = readPng(contentDir + "/icon.png", &error);
    if (!icon) {
        log.error(error);
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->width, icon->height,
                                                              32, icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// The character a key types for the zoom's keys (zoom_keys.h), the keypad's included. SDL names a
// key by what it types without Shift: + on most keyboards comes as =, which zooms in as well.
char zoomKeyCharacter(SDL_Keycode key) {
    switch (key) {
        case SDLK_KP_PLUS:
            return '+';
        case SDLK_KP_MINUS:
            return '-';
        case SDLK_KP_0:
            return '0';
        default:
            return key > 0 && key < 128 ? static_cast<char>(key) : '\0';
    }
}

class DesktopLoop {
public:
    DesktopLoop(const DesktopOptions& options, SdlWindow& sdl, App& app, BackgroundClips& clips, Log& log)
        : options_(options), sdl_(sdl), app_(app), clips_(clips), log_(log), drawer_(sdl.renderer, log) {
        if (options.benchmarkSeconds > 0) report_.emplace(static_cast<double>(options.benchmarkSeconds));
        refreshRate_ = displayRefreshRate();
    }
    // Opens the sound device (unless muted) and loads the first scene on the window's screen.
    bool start(Log& log);
    void run();

private:
    void handle(const SDL_Event& event);
    void applyScreen();
    bool frame(float deltaTime);
    void feedAudio();
    void waitForNextFrame();
    void waitWhileHidden();
    void toggleFullscreen();
    int displayRefreshRate() const;
    WindowSize drawableSize() const;
    WindowSize windowSize() const;

    const DesktopOptions& options_;
    SdlWindow& sdl_;
    App& app_;
    BackgroundClips& clips_;
    Log& log_;
    SdlDrawer drawer_;
    PointerTracker pointer_;
    AudioOutput audio_;
    FrameClock clock_;
    FrameClock audioClock_;  // the sound is fed by the time since it was last fed, frame or no frame
    std::optional<FrameReport> report_;
    int refreshRate_ = 60;
    bool running_ = true;
    bool hidden_ = false;
    bool iconSet_ = false;
};

bool DesktopLoop::start(Log& log) {
    if (!options_.mute) {
        std::string why;
        if (audio_.open(app_.world().mixer(), why)) app_.world().setAudioRendered(true);
        else log.info("No audio device: playing without sound (" + why + ")");
    }
    applyScreen();
    return app_.start();
}

void DesktopLoop::run() {
    clock_.restart();
    audioClock_.restart();
    while (running_) {
        if (report_) report_->frameStarted();
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (!running_) break;
        if (hidden_) {
            waitWhileHidden();
            continue;
        }
        bool drawn = frame(clock_.tick());
        if (report_) report_->frameBuilt();
        if (drawn) SDL_RenderPresent(sdl_.renderer);
        // The window's icon is decoded once the first frame is up, which it would otherwise hold back.
        if (drawn && !std::exchange(iconSet_, true)) setWindowIcon(sdl_.window, options_.content, log_);
        if (report_ && !report_->frameDone(drawn, app_.world().activeSceneName())) running_ = false;
        waitForNextFrame();
    }
}

// While the picture moves, the next frame comes a refresh period after this one. A still picture
// waits for input, or for the game's next due moment (the countdown's next second, a pop-up's
// delayed step), at most kLongestWait; meanwhile the sound is fed every kAudioSlice while it plays.
void DesktopLoop::waitForNextFrame() {
    constexpr double kLongestWait = 1.0, kAudioSlice = 0.025;
    double period = 1.0 / (refreshRate_ > 0 ? refreshRate_ : 60);
    double due = std::min(app_.secondsUntilDue(), kLongestWait);
    if (due <= period) {
        clock_.pace(refreshRate_);
        return;
    }
    double slice = app_.world().mixer().sounding() ? kAudioSlice : kLongestWait;
    clock_.waitForEvent(due, slice, [this] { feedAudio(); });
}

// The whole drawable is the screen: a desktop window has no notch (the editor can simulate one).
void DesktopLoop::applyScreen() {
    WindowSize drawable = drawableSize();
    Rect whole{0, 0, static_cast<float>(drawable.width), static_cast<float>(drawable.height)};
    app_.world().setScreen({drawable.width, drawable.height, whole, options_.editor});
}

// True when the frame looked different and was drawn, for presenting.
bool DesktopLoop::frame(float deltaTime) {
    World& world = app_.world();
    applyScreen();
    world.setPointer(pointer_.takeFrame());
    bool drawn = app_.frame(deltaTime, [this](const DrawList& list) {
        drawer_.drawChanged(list, app_.resources().textures(), app_.changedArea());
        if (drawer_.wantsRedraw()) app_.redraw();
    });
    feedAudio();
    return drawn;
}

// Sounds decoded since the last feed join first (the music starts then). An advertisement card
// pauses the game, its sound included.
void DesktopLoop::feedAudio() {
    if (clips_.arrived()) app_.resources().contentArrived();
    float seconds = audioClock_.tick();
    if (!app_.ads().showing()) audio_.feed(app_.world().mixer(), seconds);
}

void DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    hidden_ = false;
                    return;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    refreshRate_ = displayRefreshRate();
                    return;
                // What the window showed is gone: the next frame is drawn whether it changed or not.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    app_.redraw();
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    pointer_.handle(event, drawableSize(), windowSize());
                    return;
                default:
                    return;
            }
        case SDL_KEYDOWN:
            if (event.key.repeat) return;
            if (event.key.keysym.sym == SDLK_ESCAPE) pressEscape(app_.world());
            else if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
            else pressZoomKey(app_.world(), zoomKeyCharacter(event.key.keysym.sym));
            return;
        default:
            pointer_.handle(event, drawableSize(), windowSize());
    }
}

// The game stands still while nobody can see it: no frames, so no countdown, and no sound.
void DesktopLoop::waitWhileHidden() {
    audio_.pause(true);
    SDL_Event event;
    while (running_ && hidden_ && SDL_WaitEvent(&event)) handle(event);
    audio_.pause(false);
    clock_.restart();
    audioClock_.restart();
    app_.redraw();
}

void DesktopLoop::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(sdl_.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(sdl_.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int DesktopLoop::displayRefreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(sdl_.window), &mode) != 0) return 60;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

WindowSize DesktopLoop::drawableSize() const {
    WindowSize size;
    SDL_GetRendererOutputSize(sdl_.renderer, &size.width, &size.height);
    return size;
}

WindowSize DesktopLoop::windowSize() const {
    WindowSize size;
    SDL_GetWindowSize(sdl_.window, &size.width, &size.height);
    return size;
}

// Decoded pictures are megabytes each and live only until the renderer has its copy. glibc raises
// its mmap threshold to the size of the first such buffer freed, and from then on serves them from
// a heap that rarely shrinks: each level's pictures would stay resident after their upload. A
// fixed threshold keeps every large buffer mapped on its own, so freeing it gives the memory back.
void returnLargeBuffersWhenFreed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

struct SdlSession {
    ~SdlSession() { SDL_Quit(); }
};

}  // namespace

int runDesktop(const std::vector<std::string>& args, const DesktopGame& game) {
    returnLargeBuffersWhenFreed();
    DesktopOptions options;
    if (int status = parseDesktopOptions(args, options); status >= 0) return status;
    if (!options.sim.empty() && !game.simulatePhone(options.sim)) {
        std::fprintf(stderr, "spotdiff: --sim takes iPhoneX or iPhoneXsMax, not '%s'\n", options.sim.c_str());
        return 2;
    }
    if (options.content.empty()) options.content = defaultContentDir();
    if (!chooseDataDir(options.dataDir)) return 2;
    if (options.resetProgress) resetProgress(options.dataDir);

    StderrLog log;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "spotdiff: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SdlSession session;
    SdlWindow sdl;
    if (!openWindow(options, sdl, log)) return 1;

    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    DesktopPlatform platform(log, game.works, options.date, options.reducedMotion);
    AppConfig config;
    config.contentDir = options.content;
    config.media = contentFiles(options.content);
    BackgroundClips clips(options.content);
    config.media.clip = [&clips](const std::string& name, std::string* error) {
        return clips.take(name, error);
    };
    config.storage = std::make_unique<FileStorage>(options.dataDir + "/prefs.txt");
    config.log = &log;
    config.platform = &platform;
    config.observer = &platform;
    config.adsReport = [&log](const std::string& what) { log.info("Advertisement (simulated): " + what); };
    config.registerGame = game.registerGame;
    App app(std::move(config));
    app.resources().setStillComing([&clips](const std::string& file) { return clips.stillComing(file); });

    DesktopLoop loop(options, sdl, app, clips, log);
    if (!loop.start(log)) return 1;
    loop.run();
    return 0;
}

}  // namespace sd
