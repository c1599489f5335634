/*
 * Turns the usable screen area into anchors on the owner's RectTransform. Awake fits once; Update
 * refits when the guide's revision differs from the fitted one.
 */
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
    const Rect parent = rect->ParentFrame().rect;
    // Guards the divisions by the parent's size below. Returning before fittedRevision is stored
    // lets Update try again while the guide's revision still differs from it.
    if (parent.IsEmpty()) {
        return;
    }
    const LayoutGuide* guide = GetEngine().System<LayoutGuide>();
    const glm::vec4 safeArea = device->SafeArea();
    const Rect safe =
        guide ? guide->UsableArea() : Rect{{safeArea.x, safeArea.y}, {safeArea.z, safeArea.w}};
    fittedRevision = guide ? guide->Revision() : 0;
    // As fractions of the parent, which may itself already be fitted (a root canvas is).
    rect->anchorMin = (safe.min - parent.min) / parent.size;
    // A parent from 0 to 1000 with a safe span of 50 to 950 gets anchors 0.05 and 0.95.
    rect->anchorMax = (safe.Max() - parent.min) / parent.size;
}
}  // namespace fw
