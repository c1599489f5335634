/*
 * Works out where a root canvas lies on the screen and how many pixels one of its units takes.
 * RootPlacement caches both behind a snapshot of their inputs and calls UsableArea and FittedScale
 * again only when the snapshot differs. Nested canvases take their scale from the root and their
 * rectangle from RectTransform.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/ui/LayoutGuide.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
std::uint64_t NextSerial() {
    static std::uint64_t counter = 0;
    return ++counter;
}
}  // namespace

Canvas::Canvas() : serial(NextSerial()) {}

// Written out so that a copy gets its own serial and starts with no cached placement. A new
// setting must be added to this list by hand, or copies fall back to its default.
Canvas::Canvas(const Canvas& other)
    : Cloneable(other),
      referenceResolution(other.referenceResolution),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder),
      overrideSorting(other.overrideSorting),
      leastRoom(other.leastRoom),
      serial(NextSerial()) {}

bool Canvas::IsRoot() const {
    return Owner().Parent() == nullptr;
}

glm::vec2 Canvas::ScreenSize() const {
    const Device* device = GetEngine().GetServices().device;
    return device ? glm::vec2(device->ScreenSize()) : referenceResolution;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    if (root != this) {
        // A tree whose root object has no canvas is drawn at scale 1.
        return root ? root->ScaleFactor() : 1.0f;
    }
    return RootPlacement().unitScale.x;
}

Rect Canvas::PixelRect() const {
    if (IsRoot()) {
        return RootPlacement().rect;
    }
    return RectTransform::FrameOf(Owner()).rect;
}

Canvas::RootInputs Canvas::CurrentRootInputs() const {
    // Whatever UsableArea or FittedScale reads must be reflected here, or the cache keeps an
    // outdated result. The guide's own state counts only through its revision.
    RootInputs inputs;
    if (const Device* device = GetEngine().GetServices().device) {
        inputs.screen = device->ScreenSize();
        inputs.safeArea = device->SafeArea();
        inputs.dpi = device->Dpi();
        inputs.hasDevice = true;
    }
    inputs.guide = GetEngine().System<LayoutGuide>();
    inputs.layoutRevision = inputs.guide ? inputs.guide->Revision() : 0;
    inputs.referenceResolution = referenceResolution;
    inputs.matchWidthOrHeight = matchWidthOrHeight;
    inputs.leastRoom = leastRoom;
    return inputs;
}

const UiFrame& Canvas::RootPlacement() const {
    const RootInputs inputs = CurrentRootInputs();
    // placedFor is empty at first, which differs from any inputs, so the first call always
    // computes.
    if (placedFor != inputs) {
        const Rect area = UsableArea();
        placement = UiFrame{area, glm::vec2(FittedScale(area))};
        placedFor = inputs;
    }
    return placement;
}

Rect Canvas::UsableArea() const {
    const LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    const bool hasDevice = GetEngine().GetServices().device != nullptr;
    return guide && hasDevice ? guide->UsableArea() : Rect{glm::vec2(0.0f), ScreenSize()};
}

float Canvas::FittedScale(const Rect& area) const {
    const glm::vec2 screen = ScreenSize();
    // Keeps zero or negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
        return 1.0f;
    }
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    const float uiScale = guide ? guide->UiScale() : 1.0f;
    // A dense phone screen gets larger units, so a control sized for a thumb stays one there.
    const Device* device = GetEngine().GetServices().device;
    const float dpi = device ? device->Dpi() : 0.0f;
    const float dense = dpi > 0.0f ? dpi / kBaselineDpi * kLeastDpPerUnit : 0.0f;
    // With a 1920 x 1080 reference, a 3840 x 1080 screen and match 0.5, the logs are 1 and 0, the
    // blend is 0.5 and the scale about 1.41. At 320 dpi the dense floor is 320 / 160 * 0.6 = 1.2,
    // so the blend wins.
    const float fitted = std::max(dense, std::exp2(logWidth + (logHeight - logWidth) * match));
    float scaled = fitted * uiScale;
    for (int i = 0; i < 2; ++i) {
        if (leastRoom[i] > 0.0f) {
            // An area 1920 wide that needs 1100 units allows at most about 1.75, so a UI scale of
            // 2 on a fitted 1 is cut to that.
            scaled = std::min(scaled, area.size[i] / leastRoom[i]);
        }
    }
    // The fitted scale is the floor, so a UI scale below 1 shrinks nothing.
    return std::max(fitted, scaled);
}

const Canvas* Canvas::RootCanvas() const {
    const GameObject* root = &Owner();
    while (root->Parent()) {
        root = root->Parent();
    }
    return root->GetComponent<Canvas>();
}

UiFrame Canvas::RootFrame() const {
    return UiFrame{PixelRect(), glm::vec2(ScaleFactor())};
}

}  // namespace fw
