// A scene: its name and its root objects, which it owns.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sd {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Whether the scene file was laid out for a screen wider than tall; empty for a scene no file
    // made (the empty one before the first, one that waits for its content).
    std::optional<bool> landscape() const { return landscape_; }
    void setLandscape(std::optional<bool> landscape) { landscape_ = landscape; }
    void rename(std::string name) { name_ = std::move(name); }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
    void addRoot(std::shared_ptr<SceneObject> object);
    std::shared_ptr<SceneObject> takeRoot(SceneObject* object);

private:
    std::string name_;
    std::optional<bool> landscape_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace sd
