// The handles by which components hold what the resources loaded: a sprite, a sound clip, an
// animation controller, each shared with every other holder and never changed through the handle.
#pragma once

#include <memory>

namespace sd {

struct Sprite;
struct AudioClip;
class AnimatorController;
using SpriteRef = std::shared_ptr<const Sprite>;
using ClipRef = std::shared_ptr<const AudioClip>;
using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace sd
