#include "platform/backends/web/web_runner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/app/app.h"
#include "platform/backends/common/escape_key.h"
#include "platform/backends/common/object_path.h"
#include "platform/backends/common/zoom_keys.h"
#include "platform/backends/web/web_jobs.h"
#include "platform/backends/web/local_storage.h"
#include "platform/backends/web/packaged_media.h"
#include "platform/backends/web/web_audio.h"
#include "platform/backends/web/web_js.h"
#include "platform/backends/web/web_pointer.h"
#include "platform/backends/web/webgl_draw.h"
#include "platform/base/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sd {

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kContentRoot = "/content";  // the page's packages hold their files below it
constexpr const char* kWaitingScene = "Loading";  // shown while a scene's files are on their way
constexpr int kPackageTries = 3;  // failed tries of a scene's package before the scene is given up
// A longer frame counts as this long, so a stall does not jump the game; on a slow phone the frames
// under the splash take up to a fifth of a second while the page decodes what arrives, and the game
// clock keeps time through them.
constexpr double kLongestFrame = 0.25;  // seconds
// A still picture leaves the game without frames until its next due moment, at most this long.
constexpr double kLongestWait = 1.0;  // seconds

class WebLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override {
        sdweb_log(level == LogLevel::Error, std::string(text).c_str());
    }
};

class WebLoop : public Platform, public WorldObserver {
public:
    WebLoop(const WebGame& game, Log& log);
    bool start();
    void frame();
    App& app() { return *app_; }

    void openUrl(const std::string& address) override;
    float contentArrived() const override { return sdweb_content_arrived(); }
    bool reducedMotion() const override { return sdweb_reduced_motion() != 0; }
    bool touchScreen() const override { return sdweb_touch_screen() != 0; }
    void announce(const std::string& text) override { sdweb_announce(text.c_str()); }
    bool sceneContentReady(const std::string& scene) const override {
        return sdweb_scene_ready(scene.c_str()) != 0;
    }
    Jobs* jobs() override { return &jobs_; }
    void sceneLoaded(const std::string& name) override;
    void audioEvent(AudioEvent, const std::string&, const std::string&) override {}
    void setHidden(bool hidden);
    void setContextLost(bool lost);
    // Escape or the back key, between frames: whatever it opens or closes moves from the next frame.
    bool escape();
    // One of the zoom's keys (zoom_keys.h), between frames: whether it was one.
    bool zoomKey(char key);

private:
    std::unique_ptr<Scene> buildScene(const std::string& name);
    CanvasSize canvasSize() const;
    bool held() const { return hidden_ || contextLost_; }
    void heldChanged(bool wasHeld);
    void applyScreen();
    bool nothingNew(double now) const;
    void feedAudio(double now);
    void loadWaitingScene();
    bool nextSceneToBuild() const;
    void giveUpWaiting(const std::string& what, const std::string& why);
    void buildNextScene();

    WebGame game_;
    Log& log_;
    WebJobs jobs_;
    std::unique_ptr<App> app_;
    WebGlDrawer drawer_;
    WebPointer pointer_;
    WebAudioOutput audio_;
    OnDemandPictures pictures_;
    CanvasSize size_{0, 0, 0, 0};
    double last_ = 0;         // emscripten_get_now() of the last frame, in milliseconds
    double lastFed_ = 0;      // and of the sound's last feeding
    double plannedWait_ = 0;  // seconds the game could be left without a frame after the last one
    bool likelySettled_ = false;
    bool hidden_ = false;
    bool contextLost_ = false;   // the browser took the GPU away (WebGL's context loss) until it restores it
    std::string nextSceneName_;  // the scene that will follow this one, built while this one is up
    std::unique_ptr<Scene> nextScene_;
    CanvasSize nextSceneSize_{0, 0, 0, 0};  // the screen it was laid out for
    std::string waitingScene_;
    std::vector<WebPicture> waitingPictures_;
    int waitingFailures_ = 0;                  // of its packages' tries, before the wait began
    std::vector<WebPicture> likelyPictures_;   // the next scene's, likely: fetched once this one shows
    std::vector<WebPicture> offlinePictures_;  // kept for offline once this one shows
    bool likelyToFetch_ = false;
    int scenesShown_ = 0;  // scenes of different names, one after another
    std::string shownScene_;
    int contentGeneration_ = 0;  // of the packages unpacked when last looked
};

WebLoop* theLoop = nullptr;  // the page's one game, for the page's test hook

WebLoop::WebLoop(const WebGame& game, Log& log) : game_(game), log_(log) {
    AppConfig config;
    config.contentDir = kContentRoot;
    // A level's pictures fetched here, the packages' pictures and sounds from the page.
    config.media.picture = [this](const std::string& sprite, std::string* error) {
        std::optional<Canvas8> fetched = pictures_.picture(sprite);
        return fetched ? fetched : packagedPicture(sprite, error);
    };
    config.media.clip = packagedSound;
    config.storage = std::make_unique<LocalStorage>();
    config.log = &log;
    config.platform = this;
    config.observer = this;
    config.adsReport = [&log](const std::string& what) { log.info("Advertisement (simulated): " + what); };
    config.registerGame = game.registerGame;
    app_ = std::make_unique<App>(std::move(config));
    app_->world().setSceneBuilder([this](World&, const std::string& name) { return buildScene(name); });
    app_->resources().setStillComing(
        [](const std::string& file) { return sdweb_content_is_coming(file.c_str()) != 0; });
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* loop) {
    static_cast<WebLoop*>(loop)->setHidden(event->hidden);
    return false;
}

// The default on a lost context is never to restore it: prevented (by the true), so the browser gives
// it back when it can.
EM_BOOL onContextLost(int, const void*, void* loop) {
    static_cast<WebLoop*>(loop)->setContextLost(true);
    return true;
}

EM_BOOL onContextRestored(int, const void*, void* loop) {
    static_cast<WebLoop*>(loop)->setContextLost(false);
    return true;
}

// Escape and the zoom's + - 0 do what they do on the desktop; the browser keeps every other key, and
// those too when Ctrl, Alt or the system key goes with them (Ctrl and + zoom the page itself).
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* loop) {
    std::string_view key = event->key;
    if (key == "Escape") {
        static_cast<WebLoop*>(loop)->escape();
        return true;
    }
    if (key.size() != 1 || event->ctrlKey || event->altKey || event->metaKey) return false;
    return !event->repeat && static_cast<WebLoop*>(loop)->zoomKey(key.front());
}

bool WebLoop::start() {
    // The canvas takes its size before the context is made, which then allocates its drawing buffer
    // once rather than again at the first frame.
    applyScreen();
    std::string why;
    if (!drawer_.open(kCanvas, why)) {
        log_.error("Cannot draw the game: " + why);
        return false;
    }
    if (!audio_.open(app_->world().mixer(), why)) log_.info("Playing without sound: " + why);
    pointer_.listen(kCanvas);
    emscripten_set_visibilitychange_callback(this, false, onVisibility);
    emscripten_set_webglcontextlost_callback(kCanvas, this, false, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, false, onContextRestored);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, onKeyDown);
    sdweb_watch_back_key();
    last_ = lastFed_ = emscripten_get_now();
    return app_->start();
}

// An animation frame with nothing new (the picture still, nothing due, no input, nothing arriving)
// returns at once, but for the sound; the frame after it counts the time it left out.
void WebLoop::frame() {
    if (held()) return;
    double now = emscripten_get_now();
    if (nothingNew(now)) {
        feedAudio(now);
        return;
    }
    double longest = kLongestFrame + plannedWait_;
    float deltaTime = static_cast<float>(std::clamp((now - last_) / 1000.0, 0.0, longest));
    last_ = now;
    World& world = app_->world();
    applyScreen();
    if (int generation = sdweb_content_generation(); generation != contentGeneration_) {
        contentGeneration_ = generation;
        app_->resources().contentArrived();
    }
    loadWaitingScene();
    buildNextScene();
    // Prefetched pictures are taken in (a patch laid over its base) the frame they arrive, so the tap
    // that chooses their level finds them ready; not under the first scene, which covers the loading
    // and whose clock a long frame would hold back.
    if (scenesShown_ > 1) likelySettled_ = pictures_.settled(likelyPictures_);
    world.setPointer(pointer_.takeFrame());
    // Until the browser lets the sound play, the world moves the voices on by itself.
    world.setAudioRendered(audio_.running());
    // While a scene waits for its files the canvas keeps the last frame drawn, under the page's loading
    // indicator, rather than going blank for a moment (and the frame after is drawn whole). A frame
    // that looks as the last one drawn draws nothing: the canvas shows it already.
    const std::string scene = world.activeSceneName();  // the frame's: a new one comes at its end
    app_->frame(deltaTime, [&](const DrawList& list) {
        if (scene == kWaitingScene) {
            app_->redraw();
            return;
        }
        drawer_.draw(list, app_->resources().textures(), size_.width, size_.height, app_->changedArea());
        if (drawer_.wantsRedraw()) app_->redraw();
    });
    feedAudio(now);
    plannedWait_ = std::min(app_->secondsUntilDue(), kLongestWait);
    std::string drawnScene = scene == kWaitingScene ? "" : scene;
    if (!drawnScene.empty() && drawnScene != shownScene_) {
        shownScene_ = drawnScene;
        sdweb_scene_shown(drawnScene.c_str());
        // The sound is made ready once the first scene has made way, for the same reason.
        if (++scenesShown_ == 2) audio_.prepare();
    }
    // Only once the scene is on the screen, so that nothing shares the link with its first frame.
    if (!drawnScene.empty() && std::exchange(likelyToFetch_, false)) {
        pictures_.fetch(likelyPictures_);
        pictures_.keepOffline(offlinePictures_);
    }
}

bool WebLoop::nothingNew(double now) const {
    return now < last_ + plannedWait_ * 1000 && !pointer_.changedSinceFrame() && waitingScene_.empty() &&
           !likelyToFetch_ && (likelySettled_ || scenesShown_ <= 1) && !nextSceneToBuild() &&
           sdweb_content_generation() == contentGeneration_ && canvasSize() == size_;
}

// An advertisement card pauses the game, its sound included.
void WebLoop::feedAudio(double now) {
    double seconds = std::clamp((now - lastFed_) / 1000.0, 0.0, kLongestFrame);
    lastFed_ = now;
    if (!app_->ads().showing()) audio_.feed(app_->world().mixer(), seconds);
}

bool WebLoop::escape() {
    plannedWait_ = 0;
    return pressEscape(app_->world());
}

bool WebLoop::zoomKey(char key) {
    plannedWait_ = 0;
    return pressZoomKey(app_->world(), key);
}

// The game stands still while nobody sees it, and while it cannot be drawn; the first frame back counts
// from the moment it is seen again.
void WebLoop::setHidden(bool hidden) {
    bool wasHeld = held();
    hidden_ = hidden;
    heldChanged(wasHeld);
}

// Touches made on a canvas that showed nothing were made blind: they are dropped, so none is a find,
// a wrong tap or a button's click.
void WebLoop::setContextLost(bool lost) {
    if (lost == contextLost_) return;
    bool wasHeld = held();
    contextLost_ = lost;
    if (lost) {
        log_.info("The browser took the GPU away: the game waits for it");
    } else {
        std::string why;
        if (drawer_.restore(why)) log_.info("The GPU is back: the game goes on");
        else log_.error("Cannot draw the game again: " + why);
        pointer_.cancelAll();
        app_->redraw();  // the canvas shows nothing now, whether the frame changed or not
    }
    heldChanged(wasHeld);
}

void WebLoop::heldChanged(bool wasHeld) {
    if (held() == wasHeld) return;
    audio_.suspend(held());
    last_ = lastFed_ = emscripten_get_now();
    plannedWait_ = 0;
}

// The canvas's size on the page (the page's CSS lays it out) in device pixels is the game's screen;
// the safe area leaves out the notch and rounded corners the page's CSS reports.
CanvasSize WebLoop::canvasSize() const {
    CanvasSize now;
    emscripten_get_element_css_size(kCanvas, &now.cssWidth, &now.cssHeight);
    double ratio = emscripten_get_device_pixel_ratio();
    now.width = std::max(1, static_cast<int>(std::lround(now.cssWidth * ratio)));
    now.height = std::max(1, static_cast<int>(std::lround(now.cssHeight * ratio)));
    return now;
}

void WebLoop::applyScreen() {
    CanvasSize now = canvasSize();
    if (now == size_) return;
    size_ = now;
    // A canvas given a new size has lost its picture.
    app_->redraw();
    // Setting the size, even to the one it has, makes the context's drawing buffer anew.
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    if (width != size_.width || height != size_.height)
        emscripten_set_canvas_element_size(kCanvas, size_.width, size_.height);
    pointer_.setCanvasSize(size_);
    float insets[4];  // top, right, bottom, left in CSS pixels
    sdweb_safe_insets(insets);
    double ratio = emscripten_get_device_pixel_ratio();
    auto px = [ratio](float css) { return static_cast<float>(css * ratio); };
    float w = static_cast<float>(size_.width), h = static_cast<float>(size_.height);
    float top = px(insets[0]), right = px(insets[1]), bottom = px(insets[2]), left = px(insets[3]);
    Rect safe{left, bottom, w - left - right, h - top - bottom};
    app_->world().setScreen({size_.width, size_.height, safe, false});
}

// A scene whose content or pictures are not all here yet is built once they are: until then the world
// holds an empty waiting scene and the page shows its loading indicator.
std::unique_ptr<Scene> WebLoop::buildScene(const std::string& name) {
    std::vector<WebPicture> needed = game_.neededBy ? game_.neededBy(name) : std::vector<WebPicture>{};
    pictures_.forgetFailures(needed);  // a prefetch that failed is tried again now the scene needs it
    pictures_.fetch(needed);
    if (sceneContentReady(name) && pictures_.settled(needed) && pictures_.failures(needed).empty()) {
        const bool builtAlready = nextScene_ && name == nextSceneName_ &&
                                  nextSceneSize_.width == size_.width &&
                                  nextSceneSize_.height == size_.height;
        return builtAlready ? std::move(nextScene_) : app_->loader().loadScene(name);
    }
    waitingScene_ = name;
    waitingPictures_ = std::move(needed);
    waitingFailures_ = sdweb_scene_failures(name.c_str());
    sdweb_content_ask_again();
    sdweb_show_loading(1);
    return std::make_unique<Scene>(kWaitingScene);
}

// The scene waited for, once its files and pictures are in; or, when they cannot be had, the fallback
// scene, after one line saying why. A package is asked for again until it comes, so the player can
// choose the scene again later; a scene waiting for its package gives up after a few failed tries.
void WebLoop::loadWaitingScene() {
    if (waitingScene_.empty()) return;
    if (!sceneContentReady(waitingScene_)) {
        int failed = sdweb_scene_failures(waitingScene_.c_str()) - waitingFailures_;
        if (failed >= kPackageTries && waitingScene_ != game_.fallbackScene)
            giveUpWaiting("files", takeJsText(sdweb_scene_problem(waitingScene_.c_str())));
        return;
    }
    if (!pictures_.settled(waitingPictures_)) return;
    std::vector<std::string> failures = pictures_.failures(waitingPictures_);
    if (failures.empty()) {
        sdweb_show_loading(0);
        app_->world().loadScene(std::exchange(waitingScene_, {}));
        return;
    }
    pictures_.forgetFailures(waitingPictures_);
    std::string why;
    for (const std::string& failure : failures) why += (why.empty() ? "" : "; ") + failure;
    giveUpWaiting("pictures", why);
}

void WebLoop::giveUpWaiting(const std::string& what, const std::string& why) {
    sdweb_show_loading(0);
    std::string scene = std::exchange(waitingScene_, {});
    log_.error("Cannot start " + scene + " without its " + what + " (" + why + "); back to " +
               game_.fallbackScene);
    app_->world().loadScene(game_.fallbackScene);
}

// Built in a frame of its own once the scene before it is on the screen, so it never holds back that
// scene's first frame.
bool WebLoop::nextSceneToBuild() const {
    return !nextScene_ && !nextSceneName_.empty() && shownScene_ == app_->world().activeSceneName() &&
           sceneContentReady(nextSceneName_);
}

void WebLoop::buildNextScene() {
    if (!nextSceneToBuild()) return;
    nextScene_ = app_->loader().loadScene(nextSceneName_);
    nextSceneSize_ = size_;
    if (!nextScene_) nextSceneName_.clear();  // its error is logged; the switch will try again and say so
}

void WebLoop::openUrl(const std::string& address) { sdweb_open_url(address.c_str()); }

// The pictures kept decoded are this scene's (a replay builds it again), the likely next ones, which
// are fetched once the scene is on the screen, and those of the scene waited for, if any.
void WebLoop::sceneLoaded(const std::string& name) {
    log_.info("Scene " + name);
    auto asked = [&name](const auto& policy) { return policy ? policy(name) : std::vector<WebPicture>{}; };
    std::vector<WebPicture> kept = asked(game_.neededBy);
    likelyPictures_ = asked(game_.likelyAfter);
    offlinePictures_ = asked(game_.keptOffline);
    kept.insert(kept.end(), likelyPictures_.begin(), likelyPictures_.end());
    if (!waitingScene_.empty()) kept.insert(kept.end(), waitingPictures_.begin(), waitingPictures_.end());
    pictures_.keepOnly(kept);
    likelyToFetch_ = true;
    nextScene_.reset();
    nextSceneName_ = game_.followedBy ? game_.followedBy(name) : "";
}

void runFrame(void* loop) { static_cast<WebLoop*>(loop)->frame(); }

}  // namespace

int runWeb(const WebGame& game) {
    static WebLog log;
    // The game lives as long as the page: the frames go on after this returns.
    theLoop = new WebLoop(game, log);
    if (!theLoop->start()) return 1;
    sdweb_install_hook();
    emscripten_set_main_loop_arg(runFrame, theLoop, 0, 0);
    return 0;
}

}  // namespace sd

// ---- the page's test hook (library_spotdiff.js, Module.spotdiff)

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sdweb_active_scene() {
    static std::string name;
    name = sd::theLoop ? sd::theLoop->app().world().activeSceneName() : "";
    return name.c_str();
}

// The browser's back key, as Escape: 1 when it paused the level or closed a pop-up, 0 when there was
// nothing for it to do (the page may then go back).
EMSCRIPTEN_KEEPALIVE int sdweb_back_key() { return sd::theLoop && sd::theLoop->escape() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE double sdweb_game_time() { return sd::theLoop ? sd::theLoop->app().world().time() : 0; }

// Whether the object at a runner path is shown (active in the hierarchy).
EMSCRIPTEN_KEEPALIVE int sdweb_object_active(const char* path) {
    sd::SceneObject* object = sd::theLoop ? sd::findByPath(sd::theLoop->app().world(), path) : nullptr;
    return object && object->activeInHierarchy() ? 1 : 0;
}

// What the text of the object at a runner path says, or "" when it has none.
EMSCRIPTEN_KEEPALIVE const char* sdweb_object_text(const char* path) {
    static std::string said;
    sd::SceneObject* object = sd::theLoop ? sd::findByPath(sd::theLoop->app().world(), path) : nullptr;
    auto* text = object ? object->get<sd::Text>() : nullptr;
    said = text ? text->text : "";
    return said.c_str();
}

// [x, y, width, height] in canvas pixels from the top left, or null.
EMSCRIPTEN_KEEPALIVE const char* sdweb_object_rect(const char* path) {
    static std::string json;
    json = "null";
    if (!sd::theLoop) return json.c_str();
    // An advertisement card, while one is up, lies over the game: its objects are found first.
    sd::World* card = sd::theLoop->app().ads().cardWorld();
    sd::SceneObject* object = card ? sd::findByPath(*card, path) : nullptr;
    sd::World& world = object ? *card : sd::theLoop->app().world();
    if (!object) object = sd::findByPath(world, path);
    if (!object || !object->rect()) return json.c_str();
    sd::Rect r = object->rect()->screenRect();
    float top = static_cast<float>(world.screen().height) - (r.y + r.height);
    json = "[" + std::to_string(r.x) + "," + std::to_string(top) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + "]";
    return json.c_str();
}

}  // extern "C"
