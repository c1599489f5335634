/*
 * Maps a sprite name to the shape drawn for it by searching a lower-cased copy for known words and
 * taking the first table entry that matches.
 */
#include "backends/sdl/SpriteShape.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace fw {

SpriteShape ShapeForSprite(std::string_view spriteName) {
    std::string name(spriteName);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 0x7F give where char is signed.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Earlier words win: "CircleButton" is an ellipse, "ArrowButton" an arrow.
    static const std::array<std::pair<const char*, SpriteShape>, 14> kWords{{
        {"icon", SpriteShape::Icon},
        {"arrowleft", SpriteShape::ArrowLeft},
        {"arrowright", SpriteShape::ArrowRight},
        {"arrowup", SpriteShape::ArrowUp},
        {"arrowdown", SpriteShape::ArrowDown},
        {"arrow", SpriteShape::ArrowRight},
        {"check", SpriteShape::Check},
        {"circle", SpriteShape::Ellipse},
        {"knob", SpriteShape::Ellipse},
        {"dot", SpriteShape::Ellipse},
        {"wheel", SpriteShape::Wheel},
        {"rounded", SpriteShape::Rounded},
        {"button", SpriteShape::Rounded},
        {"panel", SpriteShape::Rounded},
    }};
    // Table order decides: "arrowleft" must be tried before "arrow", which it contains, or left
    // arrows would point right.
    for (const auto& [word, shape] : kWords) {
        if (name.find(word) != std::string::npos) {
            return shape;
        }
    }
    return SpriteShape::Rect;
}

}  // namespace fw
