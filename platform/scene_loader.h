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
// object when the scene is loaded on a screen wider than tall.
//
// Object references in fields are paths from the file's top objects ("Canvas/TopPanel/Timer") or
// {"prefab": NAME}. Anything malformed - an unknown type or field, a bad value, a path that finds
// nothing - fails the whole file with error lines naming the file and the field: a scene is built
// completely or not at all.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component_registry.h"

namespace sd {

class Resources;
class Scene;
class SceneObject;
class World;

class SceneLoader {
public:
    SceneLoader(World& world, Resources& resources, const ComponentRegistry& registry);

    std::unique_ptr<Scene> loadScene(const std::string& name);
    // The template of that name (loaded once, never part of a scene), or null after error lines.
    SceneObject* prefab(const std::string& name);
    // The scenes of the build, in order; empty after an error line.
    std::vector<std::string> buildScenes();

private:
    struct Build;
    void prepare(Build& build);
    std::shared_ptr<SceneObject> buildObject(const nlohmann::json& json, const std::string& where, Build& build);
    void applyObject(SceneObject& object, const nlohmann::json& json, const std::string& where, Build& build);
    void applyOverrides(SceneObject& object, const nlohmann::json& json, const std::string& here, Build& build);
    void applyLandscape(SceneObject& object, const nlohmann::json& json, const std::string& here, Build& build);
    void applyPlacement(SceneObject& object, const nlohmann::json& json, const std::string& where, Build& build);
    void applyComponent(SceneObject& object, const nlohmann::json& json, std::map<std::string, int>& seen,
                        const std::string& where, Build& build);
    void resolve(Build& build, const std::vector<std::shared_ptr<SceneObject>>& roots);
    bool report(const std::string& file, const std::vector<std::string>& errors);

    World& world_;
    Resources& resources_;
    const ComponentRegistry& registry_;
    std::map<std::string, std::shared_ptr<SceneObject>> prefabs_;
    std::vector<std::string> loadingPrefabs_;  // to refuse a template that contains itself
};

}  // namespace sd
