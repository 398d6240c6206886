// The level select's "Daily" button: today's puzzle, made on the device the first time it is asked
// for (its label counts the work in and a bar fills under it, while the rest of the menu stays in
// play), then played. The label says whether today's is done and how many days in a row are.
#pragma once

#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"

namespace sd {

class DailyButton : public ComponentOf<DailyButton, Behaviour> {
public:
    static constexpr const char* kTypeName = "DailyButton";
    static constexpr const char* kNotMade = "Daily: not made, tap to try again";

    ObjectRef label;  // a Text
    ObjectRef bar;    // an Image whose fill shows the work done

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;
    void update() override;

    void Play();

    // What the label says: today's done or not, and the run of days.
    static std::string restingText(bool doneToday, int streak);

private:
    void showResting();
    void showMaking(float progress);

    bool playWhenMade_ = false;
};

}  // namespace sd
