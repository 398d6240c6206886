// The world: the loaded scenes, the frame loop, the game clock and the services the game reaches
// through its behaviours. What runs later (delayed calls, routines, timed removals) is kept by its
// scheduler.
//
// One frame, in order:
//   1. the clock advances by the frame's elapsed time and the pointer state of the frame is taken;
//      a scene laid out for upright screens on a screen now wider than tall, or the other way
//      round, takes its layout for that shape (relayout);
//   2. start() of every behaviour that has not started yet;
//   3. the world's UI takes the pointer (ui/): a press and a release on the same interactable button
//      click it;
//   4. update() of every behaviour;
//   5. engine components step (animations, particles, audio players);
//   6. delayed calls that are due, and removals that are due;
//   7. routines waiting for seconds or for the next frame;
//   8. drawing, by the world's UI;
//   9. routines waiting for the end of the frame;
//  10. removed objects are freed, and a requested scene load happens.
// A scene loaded in step 10 creates all its objects (awake, onEnable) at once; their start() comes
// in step 2 of the next frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/scene/behaviour.h"
#include "platform/draw/draw_list.h"
#include "platform/scene/object.h"
#include "platform/scene/object_events.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/services/screen.h"
#include "platform/services/pointer_state.h"
#include "platform/services/platform_services.h"
#include "platform/scene/world_observer.h"
#include "platform/scene/world_ui.h"

namespace sd {

class Log;
class PreferenceStore;
class Resources;
class AdvertisingService;

struct WorldServices {
    Log* log = nullptr;
    PreferenceStore* prefs = nullptr;
    Resources* resources = nullptr;
    AdvertisingService* ads = nullptr;
    Platform* platform = nullptr;
    WorldObserver* observer = nullptr;  // may be null
};

class World final : public ObjectEvents, public BehaviourHost {
public:
    // Builds the objects of a scene by name; set by whoever knows where scenes live (the scene loader).
    using SceneBuilder = std::function<std::unique_ptr<Scene>(World&, const std::string& name)>;
    // Builds a scene file's objects for a screen wider than tall or not, to compare layouts with.
    using LayoutBuilder = std::function<std::unique_ptr<Scene>(const std::string& name, bool landscape)>;

    explicit World(WorldServices services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- frames
    void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    void setLayoutBuilder(LayoutBuilder builder) { layoutBuilder_ = std::move(builder); }
    // The UI the frame runs (step 3 and 8); a world without one hands the pointer to no button and
    // draws nothing.
    void setUi(std::unique_ptr<WorldUi> ui) { ui_ = std::move(ui); }
    void setScreen(const Screen& screen) { screen_ = screen; }
    const Screen& screen() const { return screen_; }
    // Takes the frame's pointer, and carries over the frames of a press where it came down, how far
    // it has gone since and whether a second finger joined it.
    void setPointer(const PointerState& pointer);
    const PointerState& pointer() const { return pointer_; }
    // Lets go of the button held down without clicking it, and makes the press no tap: something
    // else has taken the pointer.
    void cancelPress();
    // Runs one frame. `draw`, when given, receives the frame's draw list between steps 8 and 9.
    void frame(float deltaTime, const std::function<void(const DrawList&)>& draw = {});
    float deltaTime() const override { return clock_.deltaTime; }
    double time() const { return clock_.time; }
    std::uint64_t frameCount() const { return clock_.frame; }
    const DrawList& buildDrawList();
    // A component whose look moves on with every frame (a playing animation, live particles, a
    // sound counting down its delay) says so in its step, and the next frame comes without delay.
    void requestNextFrame() { nextFrameRequested_ = true; }
    // How long a backend may leave the world without a frame, in seconds of the game clock, when
    // nothing else happens (no input, no new screen): 0 while something moves, a scene waits to be
    // loaded, a behaviour waits for its first step or the pointer is held; otherwise the time until
    // the next delayed call, routine or removal is due (infinity when none is).
    double secondsUntilDue() const;

    // ---- scenes
    // Loads now, replacing the active scene (persistent objects stay). Used for the first scene.
    bool loadSceneNow(const std::string& name);
    // Loads at the end of this frame, as the game's scene flow does.
    void loadScene(const std::string& name) { pendingScene_ = name; }
    const std::string& activeSceneName() const;
    // Lays the active scene out as the scene file `name` lays itself out on the screen of this
    // moment, keeping its objects and their state (scene_layout.h); the active scene takes that
    // name. At the start of each frame the world does so itself, under the scene's own name, for a
    // screen turned between upright and wider than tall.
    void relayout(const std::string& name);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    const Scene& persistentScene() const { return *persistent_; }
    // Adopts freshly built roots into the active scene and runs their creation steps.
    void adopt(std::vector<std::shared_ptr<SceneObject>> roots);

    // ---- objects
    std::shared_ptr<SceneObject> createObject(std::string name);
    // An object of this world in no scene yet: for the scene loader and template copies to build.
    std::shared_ptr<SceneObject> newObject(std::string name);
    // A deep copy of `source` as a root of the active scene, with the copy's references into its
    // own subtree pointing into the copy.
    SceneObject* instantiate(const SceneObject& source);
    void remove(SceneObject* object, float delay = 0);
    void removeComponent(Component* component);
    void keepAcrossLoads(SceneObject* object);
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findComponents() const;
    SceneObject* findActiveByName(std::string_view name) const;
    // The first enabled behaviour of the class named so on an active object (the runner's `call`).
    Behaviour* findBehaviour(std::string_view typeName) const;
    // Visits every object of the loaded scenes, depth first, in scene order (inactive ones too);
    // stops when `visit` returns true and returns that object.
    SceneObject* forEachObject(const std::function<bool(SceneObject&)>& visit) const;

    // ---- services
    Mixer& mixer() { return mixer_; }
    // A backend with a sound device renders the mixer itself after each frame; otherwise the world
    // advances the voices by each frame's time, so clips still end on the game clock.
    void setAudioRendered(bool rendered) { audioRendered_ = rendered; }
    Log& log() const { return *services_.log; }
    PreferenceStore& prefs() const { return *services_.prefs; }
    Resources& resources() const { return *services_.resources; }
    AdvertisingService& ads() const { return *services_.ads; }
    Platform& platform() const { return *services_.platform; }
    // The one way the game opens an address: a safe one goes to the platform, any other is refused
    // with an error line.
    void openUrl(const std::string& address) const;
    WorldObserver* observer() const { return services_.observer; }

    // ---- what objects report (ObjectEvents)
    void objectActivated(SceneObject& object) override;
    void objectDeactivated(SceneObject& object) override;
    void objectLeavesRoots(SceneObject& object) override;
    void objectJoinsRoots(std::shared_ptr<SceneObject> object) override;
    void componentAdded(Component& component) override;
    void componentEnabledChanged(Component& component) override;

    // ---- what behaviours ask (BehaviourHost)
    void invoke(Behaviour& target, std::string_view operation, float seconds) override {
        scheduler_.invoke(target, operation, seconds);
    }
    void cancelInvoke(const Behaviour& target) override { scheduler_.cancelInvoke(target); }
    bool isInvoking(const Behaviour& target) const override { return scheduler_.isInvoking(target); }
    bool isInvoking(const Behaviour& target, std::string_view operation) const override {
        return scheduler_.isInvoking(target, operation);
    }
    void startRoutine(Behaviour& owner, Routine routine) override;

private:
    bool isLive(const SceneObject& object) const;
    void create(SceneObject& object);
    void enableTree(SceneObject& object);
    void disableTree(SceneObject& object);
    void markRemoved(SceneObject& object);
    // A component that goes: a behaviour among them hears of it, and its calls and routines end.
    void endBehaviour(Component& component, bool wasActive);
    void advanceAudio();
    void startBehaviours();
    void updateBehaviours();
    void lateUpdateBehaviours();
    void runDelayedCalls();
    void freeRemoved();
    void switchScene(std::unique_ptr<Scene> next);
    void followScreenShape();

    WorldServices services_;
    Mixer mixer_;  // before the scenes: audio players leave it when they are freed
    double audioFrameDebt_ = 0;
    bool audioRendered_ = false;
    SceneBuilder sceneBuilder_;
    LayoutBuilder layoutBuilder_;
    Screen screen_;
    PointerState pointer_;
    struct Press {
        Vec2 at;
        float travel = 0;
        bool joined = false;
        bool taken = false;
    } press_;  // the press under way, or the last one
    GameClock clock_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    // After the scenes, so routines end before the behaviours they belong to are freed.
    Scheduler scheduler_{clock_, *services_.log};
    std::string pendingScene_;
    std::vector<Behaviour*> behaviours_;
    std::vector<std::shared_ptr<SceneObject>> removedObjects_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    std::unique_ptr<WorldUi> ui_;
    bool anythingRemoved_ = false;
    bool nextFrameRequested_ = false;
    DrawList drawList_;
};

template <class T>
T* World::findObjectOfType() const {
    T* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        if (auto* t = o.get<T>(); t && t->enabled()) found = t;
        return found != nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> World::findComponents() const {
    std::vector<T*> found;
    forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (auto& c : o.components())
            if (T* t = SceneObject::componentAs<T>(c.get())) found.push_back(t);
        return false;
    });
    return found;
}

}  // namespace sd
