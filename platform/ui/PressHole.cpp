/*
 * Tests a press point against the part of each active opening that its masks leave visible; with
 * no openings, nothing gets through.
 */
#include "platform/ui/PressHole.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace fw {

bool PressHole::LetsThrough(glm::vec2 point) const {
    return std::any_of(openings.begin(), openings.end(), [point](const GameObject* opening) {
        if (!opening || !opening->ActiveInHierarchy()) {
            return false;
        }
        // An opening scrolled wholly out of its mask intersects to zero size, which contains no
        // point.
        const Rect seen =
            RectTransform::FrameOf(*opening).rect.Intersect(RectMask::ClipFor(*opening));
        return seen.Contains(point);
    });
}

}  // namespace fw
