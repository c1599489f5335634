#include "gameplay/FieldProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Hud.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
constexpr glm::vec2 kBelowBanner{0.0f, -189.0f};
constexpr glm::vec2 kAtTop{0.0f, -64.0f};
}  // namespace

void FieldProgressBar::Start() {
    auto* rect = progressbar ? progressbar->GetComponent<RectTransform>() : nullptr;
    if (rect) {
        // Only its height: across, it keeps the place its HUD gave it.
        rect->anchoredPosition.y =
            (bannerAd && bannerAd->ActiveInHierarchy() ? kBelowBanner : kAtTop).y;
    }
}

}  // namespace fw
