#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "platform/core/Component.h"
#include "platform/ui/UiFrame.h"

namespace fw {

class LayoutGuide;

// The root of a UI tree. A canvas on a root object covers the whole screen and scales its
// reference resolution to the screen: the scale follows the width (match 0), the height
// (match 1) or a blend of the two in log space. Canvases with a higher sort order draw over
// lower ones; on a tie the one created later is on top.
//
// A canvas on a nested object with overrideSorting draws its subtree as a layer of its own with
// its own sort order (a dropdown's open list floats above its panel this way); without
// overrideSorting it is an ordinary object of the canvas above.
class Canvas : public Cloneable<Canvas, Component> {
  public:
    Canvas();
    Canvas(const Canvas& other);

    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    bool overrideSorting = false;
    // The room in canvas units a root canvas's layout needs. Where the player's UI scale would
    // leave less of the usable area than this, the scale gives way, down to none. By default the
    // room every screen's layout is made to fit: the narrowest and the shortest shape at 150 %.
    glm::vec2 leastRoom{1100.0f, 560.0f};

    // The least size of a canvas unit in density-independent pixels: controls are made at least
    // 80 units across, so this keeps every one a thumb wide on any screen.
    static constexpr float kLeastDpPerUnit = 0.6f;
    static constexpr float kBaselineDpi = 160.0f;

    bool IsRoot() const;
    // True for root canvases and nested ones with overrideSorting.
    bool IsLayer() const { return IsRoot() || overrideSorting; }
    // Pixels per canvas unit, from the root canvas's reference resolution and the screen size,
    // times the player's UI scale as far as the least room allows.
    float ScaleFactor() const;
    // The screen rectangle this canvas covers. A root canvas covers the area the interface may
    // use (the safe area less the banner's strip), so whatever is anchored to its edges keeps
    // clear of notches, corners and the banner; its scale still follows the whole screen.
    Rect PixelRect() const;
    // The canvas at the root of this one's object.
    const Canvas* RootCanvas() const;
    glm::vec2 ScreenSize() const;
    // Grows with every canvas made, so that ties in sort order go to the later one.
    std::uint64_t CreationSerial() const { return serial; }
    // The frame a root canvas gives its children.
    UiFrame RootFrame() const;

  private:
    // What a root canvas's placement is worked out from; it is worked out again only when one
    // of these changed, since every rectangle under the canvas asks for it.
    struct RootInputs {
        glm::ivec2 screen{0};
        glm::vec4 safeArea{0.0f};
        float dpi = 0.0f;
        bool hasDevice = false;
        const LayoutGuide* guide = nullptr;
        std::uint64_t layoutRevision = 0;
        glm::vec2 referenceResolution{0.0f};
        float matchWidthOrHeight = 0.0f;
        glm::vec2 leastRoom{0.0f};
        bool operator==(const RootInputs&) const = default;
    };

    RootInputs CurrentRootInputs() const;
    // The area and the scale of a root canvas.
    const UiFrame& RootPlacement() const;
    Rect UsableArea() const;
    float FittedScale(const Rect& area) const;

    std::uint64_t serial;
    mutable std::optional<RootInputs> placedFor;
    mutable UiFrame placement;
};

}  // namespace fw
