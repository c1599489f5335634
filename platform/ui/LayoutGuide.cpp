/*
 * Works out the layout's areas afresh from the device on each call, while the setters bound their
 * value and raise the revision only when it changes.
 */
#include "platform/ui/LayoutGuide.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"

namespace fw {

Rect LayoutGuide::SafeArea() const {
    const Device* device = engine.GetServices().device;
    if (!device) {
        return {};
    }
    const glm::vec4 safe = device->SafeArea();
    if (safe.z <= 0.0f || safe.w <= 0.0f) {
        return Rect{glm::vec2(0.0f), glm::vec2(device->ScreenSize())};
    }
    return Rect{{safe.x, safe.y}, {safe.z, safe.w}};
}

Rect LayoutGuide::UsableArea() const {
    // The banner hangs from the top of the safe area, so the layout keeps below it.
    Rect area = SafeArea();
    // The origin is bottom-left, so less height lowers the top edge: 1000 less a strip of 60
    // leaves 940.
    area.size.y = std::max(0.0f, area.size.y - bannerStrip);
    return area;
}

void LayoutGuide::SetUiScale(float scale) {
    const float clamped = std::clamp(scale, kMinUiScale, kMaxUiScale);
    // Compared after clamping, so asking for 2.0 at 1.5 triggers no refit.
    if (clamped != uiScale) {
        uiScale = clamped;
        ++revision;
    }
}

void LayoutGuide::SetBannerStrip(float pixels) {
    const float strip = std::max(0.0f, pixels);
    if (strip != bannerStrip) {
        bannerStrip = strip;
        ++revision;
    }
}

}  // namespace fw
