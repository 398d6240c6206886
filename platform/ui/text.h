// Texts: a string drawn in the game's font inside the object's rectangle.
#pragma once

#include <string>

#include "platform/draw/font.h"
#include "platform/ui/graphic.h"

namespace sd {

class Text : public ComponentOf<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";
    // The nine places a text can sit in its rectangle: the font's own.
    using Alignment = TextAlign;

    std::string text;
    float fontSize = 48;  // canvas units per em
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = false;

    void fields(FieldVisitor& v) override;
    void paint(PaintContext& context) const override;
};

}  // namespace sd
