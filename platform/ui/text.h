// Texts: a string drawn in the game's font inside the object's rectangle.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace sd {

class Text : public ComponentOf<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    float fontSize = 48;  // canvas units per em
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = false;

    void fields(FieldVisitor& v) override;
    void paint(PaintContext& context) const override;
};

}  // namespace sd
