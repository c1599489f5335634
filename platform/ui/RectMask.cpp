/*
 * Starts from a practically unbounded rectangle and narrows it by each masked ancestor's frame,
 * going up as far as the nearest canvas layer.
 */
#include "platform/ui/RectMask.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
// A quarter of the largest float keeps both the doubled size and the far edge, min + size, finite.
constexpr float kHuge = std::numeric_limits<float>::max() / 4.0f;
}  // namespace

Rect RectMask::ClipFor(const GameObject& object) {
    Rect clip{glm::vec2(-kHuge), glm::vec2(2.0f * kHuge)};
    const Canvas* own = object.GetComponent<Canvas>();
    if (own && own->IsLayer()) {
        return clip;
    }
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (above->GetComponent<RectMask>()) {
            clip = clip.Intersect(RectTransform::FrameOf(*above).rect);
        }
        // Tested after the mask, so a mask on the layer object itself still clips what lies below
        // it.
        const Canvas* canvas = above->GetComponent<Canvas>();
        if (canvas && canvas->IsLayer()) {
            break;
        }
    }
    return clip;
}

}  // namespace fw
