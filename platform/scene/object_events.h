// What a scene object reports as it changes, to whoever runs the objects' lives (the world): the
// object itself knows nothing of behaviours' steps or of which scene is active.
#pragma once

#include <memory>

namespace sd {

class Component;
class SceneObject;

class ObjectEvents {
public:
    // The object became active in the hierarchy, or stopped being so.
    virtual void objectActivated(SceneObject& object) = 0;
    virtual void objectDeactivated(SceneObject& object) = 0;
    // A root of a scene is getting a parent: its scene lets go of it.
    virtual void objectLeavesRoots(SceneObject& object) = 0;
    // The object lost its parent and is to be a root: it joins the active scene, when there is one.
    virtual void objectJoinsRoots(std::shared_ptr<SceneObject> object) = 0;
    // A component was added to an object, or its enabled flag changed.
    virtual void componentAdded(Component& component) = 0;
    virtual void componentEnabledChanged(Component& component) = 0;

protected:
    ~ObjectEvents() = default;
};

}  // namespace sd
