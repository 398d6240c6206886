// Scenes and templates from JSON files under the content root:
//   scenes/NAME.json    {"objects": [OBJECT, ...]}
//   prefabs/NAME.json   OBJECT (a template, copied by scenes and by the game)
//   build.json          {"scenes": [NAME, ...]}: the scenes of the build, the first loaded first
//
// OBJECT is {"name", "active" (default true), "position" ([x, y] or [x, y, z]; for UI objects the
// anchored position), "scale" (a number or [x, y, z]), "components": [{"type": TYPE, FIELD: VALUE...}],
// "children": [OBJECT...]}, or an instance of a template: {"prefab": NAME, ...} where the other keys
// override the copy (components are matched by type, children are added) and "override": {PATH:
// {...}} changes objects inside it. In a scene, "landscape": OBJECT (the same keys again) changes the
// object when the scene is loaded on a screen wider than tall; a template's top object may have one
// too, which changes every copy a scene makes of it there (not copies inside other templates).
//
// Object references in fields are paths from the file's top objects ("Canvas/TopPanel/Timer") or
// {"prefab": NAME}. Anything malformed - an unknown type or field, a bad value, a path that finds
// nothing - fails the whole file with error lines naming the file and the field: a scene is built
// completely or not at all.
//
// Limits keep a hostile or broken file from taking the game down: objects nest at most
// kDeepestObject levels, a file builds at most kMostObjects objects (its templates' copies
// counted), and templates use templates at most kDeepestObject deep. A file past a limit is refused
// with one line, and the files that use it add none of their own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component_registry.h"
#include "platform/json/json_value.h"

namespace sd {

class Resources;
class Scene;
class SceneObject;
class World;

class SceneLoader {
public:
    static constexpr int kDeepestObject = 64;
    static constexpr int kMostObjects = 10000;

    SceneLoader(World& world, Resources& resources, const ComponentRegistry& registry);

    // For the screen of this moment, or for a screen wider than tall or not.
    std::unique_ptr<Scene> loadScene(const std::string& name);
    std::unique_ptr<Scene> loadScene(const std::string& name, bool landscape);
    // The template of that name (loaded once, never part of a scene), or null after error lines.
    SceneObject* prefab(const std::string& name);
    // The scenes of the build, in order; empty after an error line.
    std::vector<std::string> buildScenes();

private:
    struct Build;
    // A template as built once: null after error lines, so a broken one is tried once, not at
    // every use.
    struct Template {
        std::shared_ptr<SceneObject> root;
        int objects = 0;  // in its tree
        int height = 0;   // levels of objects in its tree
    };
    void prepare(Build& build);
    const Template* usableTemplate(const std::string& name);
    // Counts the object (or the template's copy) to be placed at `level`; false, after the one
    // line that refuses the file, when that goes past a limit.
    bool withinLimits(int level, int objects, int height, const std::string& where, Build& build);
    std::shared_ptr<SceneObject> buildObject(const JsonValue& json, const std::string& where, Build& build);
    void applyObject(SceneObject& object, const JsonValue& json, const std::string& where, Build& build);
    void applyOverrides(SceneObject& object, const JsonValue& json, const std::string& here, Build& build);
    void applyTemplateLandscape(SceneObject& copy, const std::string& name, const std::string& where,
                                Build& build);
    void applyLandscape(SceneObject& object, const JsonValue& json, const std::string& here, Build& build);
    void overrideObject(SceneObject& object, SceneObject& target, const JsonValue& patch,
                        const std::string& where, Build& build);
    void applyPlacement(SceneObject& object, const JsonValue& json, const std::string& where, Build& build);
    void applyComponent(SceneObject& object, const JsonValue& json, std::map<std::string, int>& seen,
                        const std::string& where, Build& build);
    void resolve(Build& build, const std::vector<std::shared_ptr<SceneObject>>& roots);
    bool report(const std::string& file, const std::vector<std::string>& errors);
    // Reports the build's errors; true when it made what it was asked for.
    bool finish(const Build& build);

    World& world_;
    Resources& resources_;
    const ComponentRegistry& registry_;
    std::map<std::string, Template> prefabs_;
    std::vector<std::string> loadingPrefabs_;  // to refuse a template that contains itself
    bool overLimit_ = false;                   // a file of the load under way was refused for a limit
};

}  // namespace sd
