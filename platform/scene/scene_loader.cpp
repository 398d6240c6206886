/*
 * Builds object trees from JSON files: scenes afresh on each load, templates once, after which
 * they are kept and copied wherever they are used. buildObject makes or copies one object and
 * applyObject lays the JSON over it, calling buildObject again for the children. A Build carries
 * the level, counts, errors and pending references of one file through this recursion. References
 * are resolved once the whole tree stands. Problems are collected rather than ending the work at
 * the first one, and a file with any problem yields no scene or template; passing a limit stops
 * the building at once.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <functional>

#include "platform/scene/json_fields.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/object_copy.h"
#include "platform/content/resources.h"
#include "platform/scene/world.h"

namespace sd {

// The state of one file being built. A template loaded in the middle of a scene gets its own, so
// its levels, counts and errors are kept apart from the scene's.
struct SceneLoader::Build {
    std::string file;
    int level = 0;    // of the object being set up: its children go one level below
    int objects = 0;  // built so far, templates' copies counted
    int height = 0;   // the deepest level reached
    // Once set, buildObject returns null straight away and finish() fails, even if this file has
    // no error line of its own.
    bool refused = false;
    std::vector<PendingReference> references;
    std::vector<std::string> errors;
    std::unique_ptr<FieldReadContext> context;
    bool scene = false;      // a scene, not a template: built for the screen of this moment
    bool landscape = false;  // that screen is wider than tall
};

namespace {
// An object's name in an error line's location; a long one is cut, or a location many levels deep
// would hold it at every level.
std::string quotedName(const std::string& name) {
    constexpr std::size_t kLongest = 40;
    return name.size() <= kLongest ? "'" + name + "'" : "'" + name.substr(0, kLongest) + "'...";
}
}  // namespace

SceneLoader::SceneLoader(World& world, Resources& resources, const ComponentRegistry& registry)
    : world_(world), resources_(resources), registry_(registry) {}

// Has to run before buildObject, since reading placements and components uses the context. A field
// that names a template has it loaded on demand and refers to the kept template object itself, not
// to a copy.
void SceneLoader::prepare(Build& build) {
    build.context = std::make_unique<FieldReadContext>(
        FieldReadContext{resources_,
                         [this](const std::string& prefabName, ObjectRef& out, std::string* problem) {
                             SceneObject* p = prefab(prefabName);
                             if (!p) *problem = "no usable template '" + prefabName + "'";
                             else out = p->ref();
                             return p != nullptr;
                         },
                         build.references, build.errors});
}

// Asked before anything is made or copied, and books the objects only if both limits hold. `level`
// is where the top of the new part goes and `height` how many levels it has, so a template 3
// levels high placed on level 5 reaches down to 5 + 3 - 1 = 7.
bool SceneLoader::withinLimits(int level, int objects, int height, const std::string& where, Build& build) {
    std::string problem;
    if (level + height - 1 > kDeepestObject)
        problem = "objects nested deeper than " + std::to_string(kDeepestObject) + " levels";
    else if (build.objects + objects > kMostObjects)
        problem = "more than " + std::to_string(kMostObjects) + " objects, templates' copies counted";
    if (problem.empty()) {
        build.objects += objects;
        build.height = std::max(build.height, level + height - 1);
        return true;
    }
    build.errors.push_back(where + ": " + problem);
    // `refused` stops this file; overLimit_ outlives the Build, so the file that uses this
    // template can tell why it got none.
    build.refused = overLimit_ = true;
    return false;
}

// The first few problems of a file, each on a line, and how many more there are: a file that
// repeats one mistake ten thousand times says so in a few lines.
bool SceneLoader::report(const std::string& file, const std::vector<std::string>& errors) {
    constexpr std::size_t kMostLines = 10;
    std::string path = resources_.root() + "/" + file + ": ";
    for (std::size_t i = 0; i < std::min(errors.size(), kMostLines); ++i)
        resources_.log().error(path + errors[i]);
    // With 25 errors, ten are written out and this line counts the other 15.
    if (errors.size() > kMostLines)
        resources_.log().error(path + std::to_string(errors.size() - kMostLines) + " more problems");
    return errors.empty();
}

// report() is called first so that the errors are logged for a refused build too.
bool SceneLoader::finish(const Build& build) { return report(build.file, build.errors) && !build.refused; }

std::vector<std::string> SceneLoader::buildScenes() {
    const JsonValue* json = resources_.json("build.json");
    std::vector<std::string> scenes;
    if (!json) return scenes;
    const JsonValue& list = (*json)["scenes"];
    const std::vector<JsonValue>& names = list.elements();
    if (!list.isArray() || list.empty() ||
        !std::all_of(names.begin(), names.end(), std::mem_fn(&JsonValue::isString))) {
        report("build.json", {"\"scenes\" must be a list of scene names"});
        return scenes;
    }
    for (const JsonValue& s : names) scenes.push_back(s.asString());
    return scenes;
}

// A square screen counts as upright.
std::unique_ptr<Scene> SceneLoader::loadScene(const std::string& name) {
    return loadScene(name, world_.screen().width > world_.screen().height);
}

// Returns null when the file cannot be had or has any problem. The roots join a Scene only after
// finish() has passed, so a failed load leaves no half-built scene behind.
std::unique_ptr<Scene> SceneLoader::loadScene(const std::string& name, bool landscape) {
    // Left over from an earlier load, the flag would make buildObject take a merely missing
    // template for one refused for a limit, and give no error line for it.
    overLimit_ = false;
    Build build;
    build.file = "scenes/" + name + ".json";
    const JsonValue* json = resources_.json(build.file);
    if (!json) return nullptr;
    prepare(build);
    build.scene = true;
    build.landscape = landscape;
    const JsonValue& objects = (*json)["objects"];
    if (!objects.isArray()) {
        report(build.file, {"needs a list \"objects\""});
        return nullptr;
    }
    std::vector<std::shared_ptr<SceneObject>> roots;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (auto object = buildObject(objects[i], "objects[" + std::to_string(i) + "]", build))
            roots.push_back(object);
    // Goes before finish(), as unresolved paths add errors of their own.
    resolve(build, roots);
    if (!finish(build)) return nullptr;
    auto scene = std::make_unique<Scene>(name);
    scene->setLandscape(landscape);
    for (auto& root : roots) scene->addRoot(root);
    return scene;
}

// Returns the kept template, loading it on first use, or null when it is unusable. The result
// belongs to prefabs_; whoever wants an object to change takes a copy.
SceneObject* SceneLoader::prefab(const std::string& name) {
    // Failures are kept as well, with a null root, so a broken file is not built again and its
    // problems are logged once.
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second.root.get();
    // Only an outermost template clears the flag. A nested one leaves it, so a limit met further
    // in still reaches the templates around it.
    if (loadingPrefabs_.empty()) overLimit_ = false;
    std::string file = "prefabs/" + name + ".json";
    // loadingPrefabs_ is the chain of templates being built. If A uses B and B uses A, the chain
    // is [A, B] when A is asked for again, and the search ends the recursion here. B then fails
    // for want of A, and A for want of B.
    if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), name) != loadingPrefabs_.end()) {
        report(file, {"the template contains itself"});
        return nullptr;
    }
    // withinLimits cannot stop a long chain of templates: each starts its own Build at level 0,
    // and the outer one asks about limits only after the inner one is done.
    if (loadingPrefabs_.size() >= static_cast<std::size_t>(kDeepestObject)) {
        report(file,
               {"templates used inside templates deeper than " + std::to_string(kDeepestObject) + " levels"});
        overLimit_ = true;
        return nullptr;
    }
    Template made;
    Build build;
    build.file = file;
    if (const JsonValue* json = resources_.json(build.file)) {
        prepare(build);
        loadingPrefabs_.push_back(name);
        std::shared_ptr<SceneObject> root = buildObject(*json, "template", build);
        loadingPrefabs_.pop_back();
        // A template's references are looked up within the template alone; copyTree later repoints
        // them into each copy.
        if (root) resolve(build, {root});
        if (finish(build) && root) made = {root, build.objects, build.height};
    }
    return (prefabs_[name] = made).root.get();
}

// When prefab() returns an object its entry is already stored, so the lookup finds it and adds
// nothing.
const SceneLoader::Template* SceneLoader::usableTemplate(const std::string& name) {
    return prefab(name) ? &prefabs_[name] : nullptr;
}

// Returns null after recording an error or setting `refused`. Callers just leave the object out
// and go on, so one pass gathers the problems of all its siblings.
std::shared_ptr<SceneObject> SceneLoader::buildObject(const JsonValue& json, const std::string& where,
                                                      Build& build) {
    if (build.refused) return nullptr;
    if (!json.isObject()) {
        build.errors.push_back(where + ": an object must be a JSON object");
        return nullptr;
    }
    // build.level is still the parent's level here, 0 at the top, so roots are on level 1.
    int level = build.level + 1;
    std::shared_ptr<SceneObject> object;
    if (const JsonValue* name = json.find("prefab")) {
        const Template* source = name->isString() ? usableTemplate(name->asString()) : nullptr;
        if (!source) {
            // A template refused for a limit has said so; its users fail without a line of their own.
            if (overLimit_) build.refused = true;
            else if (!name->isString()) build.errors.push_back(where + ".prefab: expected a template's name");
            else build.errors.push_back(where + ".prefab: no usable template \"" + name->asString() + "\"");
            return nullptr;
        }
        // The template's counts include the copies inside it: one object holding two copies of a
        // three-object template counts as 1 + 2 * 3 = 7, and all 7 are booked before the copy is
        // made.
        if (!withinLimits(level, source->objects, source->height, where, build)) return nullptr;
        object = copyTree(*source->root);
        int outer = std::exchange(build.level, level);
        applyTemplateLandscape(*object, name->asString(), where, build);
        build.level = outer;
    } else {
        if (!json["name"].isString()) {
            build.errors.push_back(where + ": needs a \"name\"");
            return nullptr;
        }
        if (!withinLimits(level, 1, 1, where, build)) return nullptr;
        object = world_.newObject(json["name"].asString());
    }
    // For an object on level 3, build.level goes from 2 to 3 while applyObject runs, which puts
    // its children on level 4, and then back to 2 for its siblings.
    int outer = std::exchange(build.level, level);
    applyObject(*object, json, where, build);
    build.level = outer;
    return object;
}

// The object may be new, a template's copy or one already set up; keys the JSON lacks leave it as
// it is. That lets overrides and landscape layouts go through here as well.
void SceneLoader::applyObject(SceneObject& object, const JsonValue& json, const std::string& where,
                              Build& build) {
    static const char* const kKeys[] = {"name",     "active", "position", "scale",    "components",
                                        "children", "prefab", "override", "landscape"};
    for (auto& [key, value] : json.members())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            build.errors.push_back(where + ": unknown key '" + key + "'");
    std::string here =
        where + " " + quotedName(json["name"].isString() ? json["name"].asString() : object.name());
    applyPlacement(object, json, here, build);
    // A missing list reads as an empty one. It is static because `member` returns a reference to
    // it.
    static const JsonValue kNone = JsonValue::array();
    auto member = [&](const char* key) -> const JsonValue& {
        const JsonValue* found = json.find(key);
        return found ? *found : kNone;
    };
    const JsonValue& components = member("components");
    if (!components.isArray()) build.errors.push_back(here + ".components: expected a list");
    else {
        // The n-th entry of a type sets the object's n-th component of that type (a template's, when
        // this is an instance), or adds one: so an object can carry two audio players.
        std::map<std::string, int> seen;
        for (std::size_t i = 0; i < components.size(); ++i)
            applyComponent(object, components[i], seen, here + ".components[" + std::to_string(i) + "]",
                           build);
    }
    const JsonValue& children = member("children");
    if (!children.isArray()) build.errors.push_back(here + ".children: expected a list");
    else
        for (std::size_t i = 0; i < children.size(); ++i)
            if (auto child = buildObject(children[i], here + ".children[" + std::to_string(i) + "]", build))
                child->attachTo(&object);
    // Overrides follow the children so that their paths can lead to a child added just above, and
    // the landscape layout comes last so that it wins over both.
    applyOverrides(object, json, here, build);
    applyLandscape(object, json, here, build);
}

void SceneLoader::applyOverrides(SceneObject& object, const JsonValue& json, const std::string& here,
                                 Build& build) {
    const JsonValue* overrides = json.find("override");
    if (!overrides) return;
    if (!overrides->isObject()) {
        build.errors.push_back(here + ".override: expected {PATH: OBJECT}");
        return;
    }
    for (auto& [path, patch] : overrides->members()) {
        // The path starts below the object and does not include its own name.
        SceneObject* target = object.find(path);
        if (!target || !patch.isObject())
            build.errors.push_back(here + ".override: nothing at '" + path + "'");
        else overrideObject(object, *target, patch, here + ".override[" + path + "]", build);
    }
}

// A scene object's layout for screens wider than tall, laid over the upright one when the scene is
// loaded. Templates are built once and shared by scenes loaded on any screen, so they have none.
void SceneLoader::applyLandscape(SceneObject& object, const JsonValue& json, const std::string& here,
                                 Build& build) {
    const JsonValue* landscape = json.find("landscape");
    if (!landscape) return;
    // Level 1 is the top object; overrideObject raises the level, so a patch further down is not
    // mistaken for it. A template's layout is only checked here, and applyTemplateLandscape
    // applies it to the copies.
    bool templateRoot = !build.scene && build.level == 1;
    if (!build.scene && !templateRoot)
        build.errors.push_back(
            here + ".landscape: only a scene or a template's top object can have a landscape layout");
    else if (!landscape->isObject()) build.errors.push_back(here + ".landscape: expected an OBJECT");
    else if (build.scene && build.landscape) applyObject(object, *landscape, here + ".landscape", build);
}

// A template's own landscape layout, laid over each copy a scene makes of it on a screen wider than
// tall, before what the scene says of that copy.
void SceneLoader::applyTemplateLandscape(SceneObject& copy, const std::string& name, const std::string& where,
                                         Build& build) {
    // A copy made while another template is being built keeps its upright layout, as build.scene
    // is false then.
    if (!build.scene || !build.landscape) return;
    const JsonValue* json = resources_.json("prefabs/" + name + ".json");
    const JsonValue* landscape = json ? json->find("landscape") : nullptr;
    // A layout that is not a JSON object has already made the template unusable in applyLandscape.
    if (landscape && landscape->isObject())
        applyObject(copy, *landscape, where + " landscape of " + name, build);
}

// A patch to an object inside `object` (a template's copy): what it adds sits below the target.
void SceneLoader::overrideObject(SceneObject& object, SceneObject& target, const JsonValue& patch,
                                 const std::string& where, Build& build) {
    int outer = build.level;
    // With `object` on level 3 and the target two steps below it, the level becomes 5 and children
    // the patch adds land on 6. The target was found under `object`, so the walk up ends there.
    for (SceneObject* o = &target; o != &object; o = o->parent()) ++build.level;
    applyObject(target, patch, where, build);
    build.level = outer;
}

// The object's own name, active flag, position and scale, read like a component's fields.
void SceneLoader::applyPlacement(SceneObject& object, const JsonValue& json, const std::string& where,
                                 Build& build) {
    JsonFieldReader reader(json, where, *build.context, false);
    // The values start as the object's present ones, so an absent key writes back what was there.
    std::string name = object.name();
    bool active = object.activeSelf();
    Vec3 position = object.anchoredPosition(), scale = object.localScale();
    reader.visit("name", name);
    reader.visit("active", active);
    reader.visit("position", position);
    reader.visit("scale", scale);
    object.setName(name);
    object.setActive(active);
    object.setLocalScale(scale);
    object.setAnchoredPosition(position);
}

void SceneLoader::applyComponent(SceneObject& object, const JsonValue& json, std::map<std::string, int>& seen,
                                 const std::string& where, Build& build) {
    if (!json["type"].isString()) {
        build.errors.push_back(where + ": a component needs a \"type\"");
        return;
    }
    const std::string& type = json["type"].asString();
    Component* component = nullptr;
    // If a template's copy has one component of a type and the JSON lists two, the first entry
    // asks for number 0 and sets the existing one; the second asks for number 1, finds none and
    // adds it.
    int wanted = seen[type]++;
    for (auto& c : object.components())
        if (c->typeName() == type && wanted-- == 0) {
            component = c.get();
            break;
        }
    if (!component) {
        std::unique_ptr<Component> created = registry_.create(type);
        if (!created) {
            build.errors.push_back(where + ": unknown component type '" + type + "'");
            return;
        }
        component = &object.addComponent(std::move(created));
    }
    if (const JsonValue* enabled = json.find("enabled")) {
        if (!enabled->isBool()) build.errors.push_back(where + ".enabled: expected true or false");
        else component->setEnabled(enabled->asBool());
    }
    JsonFieldReader reader(json, where + " " + type, *build.context);
    // The component lists its fields and the reader fills them from the JSON. References by path
    // wait in build.references, since the object they name may not be built yet.
    component->fields(reader);
    reader.finish();
}

// Needs the roots alive and complete, as each slot lies inside one of their components.
void SceneLoader::resolve(Build& build, const std::vector<std::shared_ptr<SceneObject>>& roots) {
    for (auto& ref : build.references) {
        std::string_view path = ref.path;
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        SceneObject* found = nullptr;
        for (auto& root : roots)
            if (root->name() == first) {
                // For "Menu/Panel/Title" the root is "Menu" and find() gets "Panel/Title"; plain
                // "Menu" is the root itself. The first root of that name decides, even if nothing
                // is found below it.
                found = slash == std::string_view::npos ? root.get() : root->find(path.substr(slash + 1));
                break;
            }
        if (!found) build.errors.push_back(ref.where + ": no object at '" + ref.path + "'");
        else *ref.slot = found->ref();
    }
}

}  // namespace sd
