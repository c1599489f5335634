#include "ui/SafeAreaUI.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/LayoutGuide.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void SafeAreaUI::Awake() {
    Fit();
}

void SafeAreaUI::Update() {
    const LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    if (guide && guide->Revision() != fittedRevision) {
        Fit();
    }
}

void SafeAreaUI::Fit() {
    auto* rect = Owner().GetComponent<RectTransform>();
    const Device* device = GetServices().device;
    if (!rect || !device) {
        return;
    }
    const glm::vec2 screen = glm::vec2(device->ScreenSize());
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    const glm::vec4 safeArea = device->SafeArea();
    const Rect safe =
        guide ? guide->UsableArea() : Rect{{safeArea.x, safeArea.y}, {safeArea.z, safeArea.w}};
    fittedRevision = guide ? guide->Revision() : 0;
    rect->anchorMin = safe.min / screen;
    rect->anchorMax = safe.Max() / screen;
}

}  // namespace fw
