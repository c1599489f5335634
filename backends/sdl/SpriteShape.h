#pragma once

#include <string_view>

namespace fw {

// The game ships no picture files: a sprite name stands for a simple shape drawn in code,
// picked by the words in the name ("Knob", "RoundedButton", "ArrowLeft", ...). Any other name,
// and no name, is a plain rectangle. A wheel is a steering wheel, turned as its object is.
enum class SpriteShape {
    Rect,
    Ellipse,
    Rounded,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Check,
    Wheel,
    Icon  // drawn by IconPainter from the rest of the name
};

SpriteShape ShapeForSprite(std::string_view spriteName);

}  // namespace fw
