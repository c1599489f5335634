#include "ui/SafeAreaUI.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void SafeAreaUI::Awake() {
    auto* rect = Owner().GetComponent<RectTransform>();
    const Device* device = GetServices().device;
    if (!rect || !device) {
        return;
    }
    const glm::vec2 screen = glm::vec2(device->ScreenSize());
    if (screen.x <= 0.0f || screen.y <= 0.0f) {
        return;
    }
    const glm::vec4 safe = device->SafeArea();
    rect->anchorMin = glm::vec2(safe.x, safe.y) / screen;
    rect->anchorMax = glm::vec2(safe.x + safe.z, safe.y + safe.w) / screen;
}

}  // namespace fw
