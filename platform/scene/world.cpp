/*
 * Runs one active scene, and a persistent one that outlives scene switches, through the
 * behaviours' lifecycle and the steps of a frame. A behaviour is awoken when its object becomes
 * live and active, and from then on stands in behaviours_, which the frame walks for start, update
 * and late update. Removal has two stages: markRemoved() and removeComponent() run the last
 * callbacks and park the ownership, and freeRemoved() lets go of it at the end of a frame or at a
 * scene switch. Code still running in a removed object therefore does not normally lose it at
 * once.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/object_copy.h"
#include "platform/content/resources.h"
#include "platform/scene/scene_layout.h"

namespace sd {

// Begins with an empty, nameless active scene, so objects can be created before any scene is
// loaded.
World::World(WorldServices services)
    : services_(services), active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

World::~World() {
    // The run is over: nothing of its ending is reported (players stopping, scenes going).
    services_.observer = nullptr;
    // Let behaviours see their removal, so class-wide instances are cleared with their world.
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : std::vector(scene->roots())) markRemoved(*root);
    behaviours_.clear();
}

const std::string& World::activeSceneName() const { return active_->name(); }

// The next scene is built in full before the current one is touched, so a failed build, or having
// no builder, leaves the running scene as it was.
bool World::loadSceneNow(const std::string& name) {
    std::unique_ptr<Scene> next = sceneBuilder_ ? sceneBuilder_(*this, name) : nullptr;
    if (!next) {
        log().error("Scene '" + name + "' could not be loaded; staying in '" + active_->name() + "'");
        return false;
    }
    switchScene(std::move(next));
    return true;
}

void World::switchScene(std::unique_ptr<Scene> next) {
    // Walks a copy, because markRemoved() takes each root out of the scene's own list.
    for (auto& root : std::vector(active_->roots())) markRemoved(*root);
    freeRemoved();
    // Holds the new objects while they pass from `next` to a fresh active scene. adopt() then
    // makes them live, which they are not as long as they belong to `next`.
    std::vector<std::shared_ptr<SceneObject>> roots = next->roots();
    active_ = std::make_unique<Scene>(next->name());
    active_->setLandscape(next->landscape());
    adopt(std::move(roots));
    // Only once the new scene has taken what it uses (a replayed level its two pictures, decoded
    // already) do the sprites no scene holds go.
    if (services_.resources) services_.resources->releaseUnusedSprites();
    // Comes after adopt(), so the observer hears of the scene once its active behaviours have been
    // awoken.
    if (observer()) observer()->sceneLoaded(active_->name());
}

namespace {
// A square screen is not wide: 1000x1000 gives false.
bool wide(const Screen& screen) { return screen.width > screen.height; }
}  // namespace

// Changes the layout of the running scene without reloading it. Two spare scenes are built, one as
// the running scene was built and one as wanted, and applyLayoutChange() gets both along with the
// live roots. Neither spare is adopted here. Without a recorded shape there is nothing to compare
// with, so the call does nothing.
void World::relayout(const std::string& name) {
    std::optional<bool> builtFor = active_->landscape();
    bool landscape = wide(screen_);
    if (!layoutBuilder_ || !builtFor || (name == active_->name() && landscape == *builtFor)) return;
    std::unique_ptr<Scene> before = layoutBuilder_(active_->name(), *builtFor);
    std::unique_ptr<Scene> after = layoutBuilder_(name, landscape);
    if (!before || !after) {
        // Said once: the scene stays as it is, and is not tried again at every frame.
        log().error("Scene '" + active_->name() + "' cannot be laid out as '" + name +
                    "'; it keeps its layout");
        active_->setLandscape(std::nullopt);
        return;
    }
    applyLayoutChange(active_->roots(), before->roots(), after->roots());
    log().info("Scene '" + active_->name() + "' laid out as '" + name + "' for a " +
               std::to_string(screen_.width) + "x" + std::to_string(screen_.height) + " screen");
    // The next relayout() builds its `before` from this name and shape, so they must match the
    // layout just applied.
    active_->rename(name);
    active_->setLandscape(landscape);
}

void World::followScreenShape() {
    std::optional<bool> builtFor = active_->landscape();
    if (builtFor && *builtFor != wide(screen_)) relayout(active_->name());
}

// Adds all roots before waking any, so that awake() in the first root can already find objects of
// the last. The check of removed_ matters because waking one root may remove another.
void World::adopt(std::vector<std::shared_ptr<SceneObject>> roots) {
    for (auto& root : roots) active_->addRoot(root);
    for (auto& root : roots)
        if (!root->removed_ && root->activeSelf()) create(*root);
}

// ---- lifecycle

bool World::isLive(const SceneObject& object) const {
    Scene* scene = object.scene();
    return !object.removed_ && (scene == active_.get() || scene == persistent_.get());
}

void World::create(SceneObject& object) { enableTree(object); }

// Wakes an object's behaviours, then its active children. awake() runs once in a behaviour's life,
// onEnable() at each activation.
void World::enableTree(SceneObject& object) {
    // Raw pointers in a list of their own, since awake() may add or remove components. A removed
    // one stays allocated in removedComponents_ until freeRemoved(), and an added one is woken by
    // componentAdded().
    std::vector<Component*> components;
    for (auto& c : object.components_) components.push_back(c.get());
    for (Component* c : components) {
        auto* b = c->asBehaviour();
        if (!b || b->removed()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            behaviours_.push_back(b);
            b->awake();
        }
        // Asked again after awake(), which may have disabled or removed the behaviour or
        // deactivated its object.
        if (b->enabled() && !b->removed() && object.activeInHierarchy()) b->onEnable();
    }
    std::vector<std::shared_ptr<SceneObject>> children = object.children_;
    for (auto& child : children)
        if (!child->removed_ && child->active_ && object.activeInHierarchy()) enableTree(*child);
}

// Stops routines but leaves delayed calls pending: those of a deactivated object still run when
// due. Inactive children are passed over, as their subtrees were not enabled.
void World::disableTree(SceneObject& object) {
    for (auto& c : object.components_) {
        auto* b = c->asBehaviour();
        if (!b || !b->awoken_ || b->removed()) continue;
        scheduler_.stopRoutines(*b);
        if (b->enabled()) b->onDisable();
    }
    std::vector<std::shared_ptr<SceneObject>> children = object.children_;
    for (auto& child : children)
        if (child->active_) disableTree(*child);
}

void World::objectActivated(SceneObject& object) {
    if (isLive(object)) enableTree(object);
}

void World::objectDeactivated(SceneObject& object) {
    if (isLive(object)) disableTree(object);
}

void World::objectLeavesRoots(SceneObject& object) {
    if (object.scene_) object.scene_->takeRoot(&object);
}

void World::objectJoinsRoots(std::shared_ptr<SceneObject> object) {
    if (active_) active_->addRoot(std::move(object));
}

void World::componentAdded(Component& component) {
    auto* b = component.asBehaviour();
    // On an object that is inactive or not yet live the component just waits; enableTree() wakes
    // it later.
    if (!b || !isLive(component.object()) || !component.object().activeInHierarchy()) return;
    b->awoken_ = true;
    behaviours_.push_back(b);
    b->awake();
    if (b->enabled() && !b->removed()) b->onEnable();
}

void World::componentEnabledChanged(Component& component) {
    auto* b = component.asBehaviour();
    if (!b || !b->awoken_ || !component.object().activeInHierarchy() || !isLive(component.object())) return;
    if (b->enabled()) {
        b->onEnable();
    } else {
        b->onDisable();
    }
}

// ---- objects

std::shared_ptr<SceneObject> World::newObject(std::string name) {
    return SceneObject::create(*this, *this, *this, std::move(name));
}

std::shared_ptr<SceneObject> World::createObject(std::string name) {
    auto object = newObject(std::move(name));
    active_->addRoot(object);
    return object;
}

// A behaviour that was never awoken gets neither callback. forget() comes last, so that calls and
// routines begun in onDisable() or onDestroy() end as well.
void World::endBehaviour(Component& component, bool wasActive) {
    auto* b = component.asBehaviour();
    if (!b) return;
    if (b->awoken_ && !b->removed()) {
        if (wasActive && b->enabled()) b->onDisable();
        b->onDestroy();
    }
    scheduler_.forget(*b);
}

void World::markRemoved(SceneObject& object) {
    if (object.removed_) return;
    // Read before anything is flagged, since isLive() is false for a removed object and
    // onDisable() would then be skipped.
    bool wasActive = object.activeInHierarchy() && isLive(object);
    std::function<void(SceneObject&, bool)> visit = [&](SceneObject& o, bool active) {
        for (auto& c : o.components_) {
            // Flagged after its callbacks, because endBehaviour() passes over a removed behaviour.
            endBehaviour(*c, active);
            c->removed_ = true;
        }
        o.removed_ = true;
        // Activity is handed down the tree rather than asked of each child: an inactive child
        // makes everything below it inactive, and those behaviours get onDestroy() without
        // onDisable().
        for (auto& child : std::vector(o.children_)) visit(*child, active && child->active_);
    };
    visit(object, wasActive);
    std::shared_ptr<SceneObject> keepAlive;
    if (object.parent_) {
        // Taken before detaching, as the parent's list may hold the last other reference. The rest
        // of the tree stays attached to this object and lives as long as it does.
        keepAlive = object.shared_from_this();
        object.detachFromParent();
    } else if (object.scene_) {
        keepAlive = object.scene_->takeRoot(&object);
    }
    if (keepAlive) removedObjects_.push_back(std::move(keepAlive));
    anythingRemoved_ = true;
}

void World::remove(SceneObject* object, float delay) {
    if (!object || object->removed_) return;
    if (delay > 0) {
        // Holds a reference instead of a pointer: if the object goes earlier, runDelayedCalls()
        // passes null, which the first check ignores.
        scheduler_.removeLater(object->ref(), delay);
        return;
    }
    markRemoved(*object);
}

void World::removeComponent(Component* component) {
    if (!component || component->removed_) return;
    endBehaviour(*component, component->object().activeInHierarchy());
    component->removed_ = true;
    auto& list = component->object().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (it != list.end()) {
        // Parked rather than destroyed, because a component may be removing itself from within one
        // of its own methods.
        removedComponents_.push_back(std::move(*it));
        list.erase(it);
    }
    anythingRemoved_ = true;
}

// Moves the whole tree, from its topmost parent down. A tree already persistent, or in no scene,
// is left alone, so a second call does nothing.
void World::keepAcrossLoads(SceneObject* object) {
    if (!object || object->removed_) return;
    SceneObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ != active_.get()) return;
    persistent_->addRoot(active_->takeRoot(root));
}

// Goes depth first, a parent before its children and the active scene before the persistent one,
// and stops at the first object for which `visit` returns true. Inactive objects are visited too;
// removed ones are skipped with all below them. The lists are walked in place, so `visit` must not
// add, move or remove objects.
SceneObject* World::forEachObject(const std::function<bool(SceneObject&)>& visit) const {
    std::function<SceneObject*(SceneObject&)> walk = [&](SceneObject& o) -> SceneObject* {
        if (o.removed_) return nullptr;
        if (visit(o)) return &o;
        for (auto& c : o.children_)
            if (SceneObject* found = walk(*c)) return found;
        return nullptr;
    };
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (auto& root : scene->roots())
            if (SceneObject* found = walk(*root)) return found;
    return nullptr;
}

SceneObject* World::findActiveByName(std::string_view name) const {
    return forEachObject([&](SceneObject& o) { return o.name() == name && o.activeInHierarchy(); });
}

Behaviour* World::findBehaviour(std::string_view typeName) const {
    Behaviour* found = nullptr;
    forEachObject([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        // A disabled match does not end the search; the walk goes on to the next object.
        if (Behaviour* b = o.behaviour(typeName); b && b->enabled()) found = b;
        return found != nullptr;
    });
    return found;
}

// The copy becomes a root of the active scene, and if it is active its behaviours have run awake()
// and onEnable() before the caller gets the pointer.
SceneObject* World::instantiate(const SceneObject& source) {
    std::shared_ptr<SceneObject> copy = copyTree(source);
    adopt({copy});
    return copy.get();
}

// ---- routines and what is due

void World::startRoutine(Behaviour& owner, Routine routine) {
    // Dropped without running even its first step.
    if (owner.removed() || !owner.object().activeInHierarchy()) return;
    scheduler_.startRoutine(owner, std::move(routine));
}

void World::runDelayedCalls() {
    // Calls go before removals: with both due at 3.0, an object's last call still runs.
    scheduler_.runDueCalls();
    for (const ObjectRef& object : scheduler_.takeDueRemovals()) remove(object.get());
}

// ---- the frame

void World::cancelPress() {
    if (ui_) ui_->cancelPress();
    // Stays set until the next press begins, when setPointer() resets press_.
    press_.taken = true;
}

void World::setPointer(const PointerState& pointer) {
    pointer_ = pointer;
    if (pointer.wentDown) press_ = {pointer.pressPosition.value_or(pointer.position), 0, false, false};
    if (pointer.wentDown || pointer.held || pointer.wentUp) {
        // The farthest distance from the press point, not the length of the path: from (100, 100)
        // to (130, 100) and back leaves 30, so a drag that returns does not look like a tap.
        press_.travel = std::max(press_.travel, (pointer.position - press_.at).length());
        press_.joined = press_.joined || pointer.second.has_value();
    }
    pointer_.pressPosition = press_.at;
    pointer_.travel = press_.travel;
    pointer_.joined = press_.joined;
    pointer_.taken = press_.taken;
}

// The order matters. The layout follows the screen before input is dispatched, so presses meet the
// objects where they now are, and input comes before the updates, which see its effects in the
// same frame. Drawing follows the updates, delayed calls and routines and shows their results. A
// pending scene is loaded last, when no behaviour of the old one is running.
void World::frame(float deltaTime, const std::function<void(const DrawList&)>& draw) {
    // Cleared first, so that a request made during this frame counts for the next.
    nextFrameRequested_ = false;
    clock_.advance(deltaTime);
    followScreenShape();
    advanceAudio();
    startBehaviours();
    if (ui_) ui_->dispatch(pointer_);
    updateBehaviours();
    lateUpdateBehaviours();
    runDelayedCalls();
    scheduler_.resumeRoutines();
    if (draw) draw(buildDrawList());
    scheduler_.resumeEndOfFrameRoutines();
    freeRemoved();
    if (!pendingScene_.empty()) {
        // Emptied before loading: a scene that fails is not tried again each frame, and an awake()
        // in the new scene may ask for another.
        std::string name = std::exchange(pendingScene_, {});
        loadSceneNow(name);
    }
}

namespace {
bool runsThisFrame(const Behaviour* b) {
    return !b->removed() && b->enabled() && b->object().activeInHierarchy();
}
}  // namespace

// Zero while a press is under way, a scene is pending or a behaviour still has to start. Started
// behaviours do not count, so one that relies on update() alone needs a requested frame to be run
// again soon.
double World::secondsUntilDue() const {
    if (nextFrameRequested_ || !pendingScene_.empty() || pointer_.held || pointer_.wentDown ||
        pointer_.wentUp)
        return 0;
    for (const Behaviour* b : behaviours_)
        if (!b->started_ && runsThisFrame(b)) return 0;
    return scheduler_.secondsUntilDue();
}

// Carries the fraction over, so rounding does not add up: at a rate of 22050 and 1/60 second,
// 367.5 frames are owed; 367 are advanced now and about 368 next time.
void World::advanceAudio() {
    if (audioRendered_) return;
    audioFrameDebt_ += static_cast<double>(clock_.deltaTime) * mixer_.outputRate();
    int frames = static_cast<int>(audioFrameDebt_);
    audioFrameDebt_ -= frames;
    if (frames > 0) mixer_.advance(frames);
}

void World::startBehaviours() {
    // The count is fixed beforehand: behaviours awoken by start() are appended and start in the
    // next frame. An index is used because appending may move the vector's storage.
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ || !runsThisFrame(b)) continue;
        b->started_ = true;
        b->start();
    }
}

void World::updateBehaviours() {
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // A behaviour woken after startBehaviours() is not started yet and gets no update before
        // its start().
        if (b->started_ && runsThisFrame(b)) b->update();
    }
}

void World::lateUpdateBehaviours() {
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->started_ && runsThisFrame(b)) b->lateUpdate();
    }
}

void World::freeRemoved() {
    if (!anythingRemoved_) return;
    anythingRemoved_ = false;
    // Goes first, while the removed behaviours still exist to be asked. Routines are dropped
    // before their owners, and the components and objects are released last.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->removed(); });
    scheduler_.dropStoppedRoutines();
    removedComponents_.clear();
    removedObjects_.clear();
}

namespace {
// Plain http(s) addresses of printable ASCII without spaces, quotes or backslashes, at most 2048
// bytes: nothing handed to a platform's opener can become a command or a local path.
bool isSafeWebAddress(const std::string& address) {
    bool webScheme = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    if (!webScheme || address.size() > 2048) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}
}  // namespace

void World::openUrl(const std::string& address) const {
    if (isSafeWebAddress(address)) platform().openUrl(address);
    else log().error("Refused to open '" + address + "': not a plain http or https address");
}

// Fills the same list again at each call, so the reference shows this frame's drawing until the
// next call. Without a UI the list is empty.
const DrawList& World::buildDrawList() {
    drawList_.clear();
    if (ui_) ui_->paint(drawList_);
    return drawList_;
}

}  // namespace sd
