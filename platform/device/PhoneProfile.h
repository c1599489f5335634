#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fw {

// A real phone as the game meets it, held in landscape with the camera on the left: its screen
// in pixels, its density, the cut-outs of its notch and rounded corners, and its memory.
struct PhoneProfile {
    enum class Notch { None, Left };

    std::string_view name;
    std::string_view description;
    glm::ivec2 screen{0};
    float dpi = 160.0f;
    Notch notch = Notch::None;
    float notchDepth = 0.0f;    // pixels the notch or camera hole takes from its edge
    float cornerRadius = 0.0f;  // pixels of each rounded corner
    float gestureBar = 0.0f;    // pixels of the home-gesture strip at the bottom edge
    int memoryMegabytes = 0;

    // The cut-outs left, top, right and bottom in pixels: the notch on its side, and on every
    // side the part of a rounded corner that a square control in it would lose.
    glm::vec4 SafeInsets() const;

    // The phone shown on a smaller display: the largest whole-screen miniature that fits
    // (never larger than the phone), with its cut-outs and density shrunk alike, so that every
    // control covers the same part of the screen as on the phone.
    struct Fitted {
        glm::ivec2 window{0};
        glm::vec4 insets{0.0f};
        float dpi = 160.0f;
    };
    Fitted FitInto(std::optional<glm::ivec2> display) const;

    static std::span<const PhoneProfile> All();
    static const PhoneProfile* Named(std::string_view name);
    // One line per profile, for --phone list.
    static std::string List();
};

}  // namespace fw
