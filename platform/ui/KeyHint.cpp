#include "platform/ui/KeyHint.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

namespace fw {

namespace {
// Of the room it is given, the share a moved caption's letters may fill across, and of its
// height the share their em box may take.
constexpr float kFillWidth = 0.85f;
constexpr float kFillHeight = 0.8f;

// A child's rectangle in its parent's canvas units, from the parent's bottom-left corner.
Rect LocalRect(const RectTransform& child, glm::vec2 parentSize) {
    const glm::vec2 size = child.RectSize();
    const glm::vec2 anchor = (child.anchorMin + child.anchorMax) * 0.5f * parentSize;
    return Rect{anchor + child.anchoredPosition - child.pivot * size, size};
}

// The largest size, up to the caption's own, at which its text fits the room.
float FittingSize(const Text& caption, glm::vec2 room) {
    const float width = TextMeasure::Measure(caption.text, caption.fontSize, caption.bold, 0.0f).x;
    const float across = width > 0.0f ? caption.fontSize * room.x * kFillWidth / width : 0.0f;
    return std::max(0.0f, std::min({caption.fontSize, across, room.y * kFillHeight}));
}
}  // namespace

void KeyHint::Awake() {
    const Device* device = GetServices().device;
    if (device && device->TouchOnly()) {
        Owner().SetActive(false);
    }
}

void KeyHint::Start() {
    MoveCaptionClear();
}

void KeyHint::MoveCaptionClear() {
    auto* chipRect = Owner().GetComponent<RectTransform>();
    auto* captionRect = caption ? caption->Owner().GetComponent<RectTransform>() : nullptr;
    const GameObject* control = Owner().Parent();
    auto* faceRect = control ? control->GetComponent<RectTransform>() : nullptr;
    if (!chipRect || !captionRect || !faceRect || caption->text.empty()) {
        return;
    }
    const glm::vec2 face = faceRect->RectSize();
    const Rect chip = LocalRect(*chipRect, face);
    const Rect box = LocalRect(*captionRect, face);
    const glm::vec2 ink{
        TextMeasure::Measure(caption->text, caption->fontSize, caption->bold, 0.0f).x,
        caption->fontSize};
    const Rect letters{box.Center() - ink * 0.5f, ink};
    const Rect guarded{chip.min - glm::vec2(gap), chip.size + glm::vec2(2.0f * gap)};
    if (letters.Intersect(guarded).IsEmpty()) {
        return;
    }
    const float besideX = chip.Max().x + gap;
    const Rect beside{{besideX, 0.0f}, {face.x - besideX, face.y}};
    const Rect below{{0.0f, 0.0f}, {face.x, chip.min.y - gap}};
    const float besideSize = FittingSize(*caption, beside.size);
    const float belowSize = FittingSize(*caption, below.size);
    const Rect& room = besideSize >= belowSize ? beside : below;
    captionRect->anchorMin = captionRect->anchorMax = captionRect->pivot = glm::vec2(0.0f);
    captionRect->anchoredPosition = room.min;
    captionRect->sizeDelta = room.size;
    caption->fontSize = std::max(besideSize, belowSize);
}

}  // namespace fw
