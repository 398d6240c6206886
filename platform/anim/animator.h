// Animation components. While enabled, an animator plays the clip of the last trigger fired (or its
// controller's default clip when it becomes enabled), stepping it once a frame on the game clock.
// A disabled animator leaves everything where it is, and so does a decorative one when the player
// asked for reduced motion.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace sd {

struct AnimationClip;

class Animator : public ComponentOf<Animator, Behaviour> {
public:
    static constexpr const char* kTypeName = "Animator";

    ControllerRef controller;
    bool decorative = false;  // its motion only decorates: stilled with reduced motion

    void fields(FieldVisitor& v) override {
        v.visit("controller", controller);
        v.visit("decorative", decorative);
    }
    void onEnable() override;
    void lateUpdate() override;

    // Starts the trigger's clip from its beginning; its first state shows at once.
    void setTrigger(const std::string& trigger);
    // Every trigger fired on this animator, in order.
    const std::vector<std::string>& triggersFired() const { return fired_; }
    bool isPlaying() const { return playing_ != nullptr; }
    // Holds the clip where it is, its clock stopped, until released: a motion that nothing on the
    // screen needs just now (a title behind a pop-up) asks for no frame.
    void hold(bool held) { held_ = held; }

private:
    bool stilled() const;
    void play(const AnimationClip* clip);

    std::vector<std::string> fired_;
    const AnimationClip* playing_ = nullptr;
    float time_ = 0;
    bool held_ = false;
};

}  // namespace sd
