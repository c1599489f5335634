/*
 * Holds a fixed table of phone profiles and works out what each one means for a window. SafeInsets
 * turns the notch, corners and gesture bar into edge insets, which FitInto scales to a given
 * display and List prints. The table is constant and lives as long as the program, so the span
 * from All and the pointer from Named stay valid and are never freed.
 */
#include "platform/device/PhoneProfile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>

namespace fw {

namespace {

// Landscape figures of shipping phones (screen, density and memory from their makers' sheets;
// cut-outs measured from their system's display insets).
constexpr std::array kProfiles{
    PhoneProfile{.name = "midrange",
                 .description = "20:9 mid-range phone with a camera hole, 4 GB",
                 .screen = {2400, 1080},
                 .dpi = 405.0f,
                 .notch = PhoneProfile::Notch::Left,
                 .notchDepth = 96.0f,
                 .cornerRadius = 96.0f,
                 .gestureBar = 40.0f,
                 .memoryMegabytes = 4096},
    PhoneProfile{.name = "rounded",
                 .description = "18.5:9 flagship with rounded corners and no notch, 4 GB",
                 .screen = {2960, 1440},
                 .dpi = 570.0f,
                 .cornerRadius = 150.0f,
                 .memoryMegabytes = 3840},
    PhoneProfile{.name = "budget",
                 .description = "20:9 budget phone with a drop notch, 2 GB",
                 .screen = {1600, 720},
                 .dpi = 270.0f,
                 .notch = PhoneProfile::Notch::Left,
                 .notchDepth = 64.0f,
                 .cornerRadius = 40.0f,
                 .memoryMegabytes = 2048},
    PhoneProfile{.name = "tall",
                 .description = "20:9 flagship with a camera hole and a gesture bar, 12 GB",
                 .screen = {3200, 1440},
                 .dpi = 563.0f,
                 .notch = PhoneProfile::Notch::Left,
                 .notchDepth = 110.0f,
                 .cornerRadius = 120.0f,
                 .gestureBar = 52.0f,
                 .memoryMegabytes = 12288},
};

// Of a rounded corner of radius r, a square control in the corner loses r(1 - 1/sqrt 2).
constexpr float kCornerLoss = 0.29289f;

}  // namespace

// For "midrange" the corner loss is 96 * 0.29289, rounded to 28. The left edge takes the larger of
// notch and corner, not their sum, because the two overlap there, giving 96, 0, 28, 40.
glm::vec4 PhoneProfile::SafeInsets() const {
    const float corner = std::round(cornerRadius * kCornerLoss);
    const float left = notch == Notch::Left ? std::max(notchDepth, corner) : corner;
    return {left, 0.0f, corner, std::max(gestureBar, 0.0f)};
}

// "midrange" (2400x1080) on a 1200x1080 display scales by the tighter ratio, 0.5, to a 1200x540
// window with insets 48, 0, 14, 20 and 202.5 dpi. With no display, or one with a side of zero or
// less, the scale stays 1.
PhoneProfile::Fitted PhoneProfile::FitInto(std::optional<glm::ivec2> display) const {
    float scale = 1.0f;
    if (display && display->x > 0 && display->y > 0) {
        scale = std::min({1.0f, static_cast<float>(display->x) / static_cast<float>(screen.x),
                          static_cast<float>(display->y) / static_cast<float>(screen.y)});
    }
    Fitted fitted;
    // Rounding down keeps the window within the display; the lower bound of 1 keeps a very small
    // display from giving an empty window.
    fitted.window = glm::max(glm::ivec2(glm::floor(glm::vec2(screen) * scale)), glm::ivec2(1));
    fitted.insets = glm::floor(SafeInsets() * scale);
    fitted.dpi = dpi * scale;
    return fitted;
}

std::span<const PhoneProfile> PhoneProfile::All() {
    return kProfiles;
}

// The match is exact and case-sensitive; an unknown name gives null, which the caller must check.
const PhoneProfile* PhoneProfile::Named(std::string_view name) {
    const auto found = std::find_if(kProfiles.begin(), kProfiles.end(),
                                    [name](const PhoneProfile& p) { return p.name == name; });
    return found == kProfiles.end() ? nullptr : &*found;
}

std::string PhoneProfile::List() {
    std::string text;
    for (const PhoneProfile& p : kProfiles) {
        const glm::vec4 cut = p.SafeInsets();
        char line[256];
        // The description is printed with an explicit length because a string_view need not end in
        // a null. snprintf cuts a line that would overrun the buffer.
        std::snprintf(
            line, sizeof line, "%-9s %dx%d, %.0f dpi, cut-outs %.0f,%.0f,%.0f,%.0f, %d MB: %.*s\n",
            std::string(p.name).c_str(), p.screen.x, p.screen.y, static_cast<double>(p.dpi),
            static_cast<double>(cut.x), static_cast<double>(cut.y), static_cast<double>(cut.z),
            static_cast<double>(cut.w), p.memoryMegabytes, static_cast<int>(p.description.size()),
            p.description.data());
        text += line;
    }
    return text;
}

}  // namespace fw
