#include "ui/Spotlight.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace fw {

namespace {
// Far past any screen's edge, in pixels, so the shade covers the notch and the banner's strip.
constexpr float kFar = 20000.0f;
constexpr float kAllOver = 2.0f * kFar;

// Puts an object on a rectangle of the screen, whatever its parent's place and scale.
void PlaceAt(GameObject* object, const Rect& screen) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    const UiFrame parent = rect->ParentFrame();
    const glm::vec2 scale = glm::max(parent.unitScale, glm::vec2(1e-6f));
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->anchoredPosition = (screen.min - parent.rect.min) / scale;
    rect->sizeDelta = screen.size / scale;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) {
        return b;
    }
    const glm::vec2 lo = glm::min(a.min, b.min);
    return Rect{lo, glm::max(a.Max(), b.Max()) - lo};
}

float Clamp(float value, float lo, float hi) {
    return std::max(lo, std::min(value, hi));
}

// Where the objects show on screen, as one rectangle; empty when none shows.
Rect SeenArea(const std::vector<const GameObject*>& objects) {
    Rect area;
    for (const GameObject* object : objects) {
        if (!object || !object->ActiveInHierarchy()) {
            continue;
        }
        const Rect seen =
            RectTransform::FrameOf(*object).rect.Intersect(RectMask::ClipFor(*object));
        if (!seen.IsEmpty()) {
            area = Union(area, seen);
        }
    }
    return area;
}

// How much of the kept place a card would hide.
float Covered(const Rect& card, const Rect& keep) {
    const Rect both = card.Intersect(keep);
    return both.size.x * both.size.y;
}

struct Side {
    Rect place;
    float spare;  // room left over along the side's axis; below zero the card does not fit
    bool fitsAcross;
    bool alongY;  // a card left or right of the lit place slides up and down, else sideways
};

// Slides a card along its side, inside lo..hi, to just past the kept place, before or after it,
// where that hides less of it; the nearest of equals.
Rect SlideClear(Rect place, bool alongY, const Rect& keep, glm::vec2 lo, glm::vec2 hi, float gap) {
    if (Covered(place, keep) <= 0.0f) {
        return place;
    }
    const int axis = alongY ? 1 : 0;
    const float from = place.min[axis];
    const float tries[] = {keep.min[axis] - gap - place.size[axis], keep.Max()[axis] + gap};
    Rect best = place;
    for (float at : tries) {
        Rect moved = place;
        moved.min[axis] = Clamp(at, lo[axis], hi[axis]);
        const float hidden = Covered(moved, keep);
        const float bestHidden = Covered(best, keep);
        const bool nearer = std::abs(moved.min[axis] - from) < std::abs(best.min[axis] - from);
        if (hidden < bestHidden || (hidden == bestHidden && nearer)) {
            best = moved;
        }
    }
    return best;
}
}  // namespace

Rect Spotlight::LitArea() const {
    return SeenArea(lit);
}

Rect Spotlight::KeptArea() const {
    return SeenArea(keepClear);
}

Rect Spotlight::CardPlace(const Rect& litArea, glm::vec2 cardSize, const Rect& area, float gap,
                          const Rect& keep) {
    const glm::vec2 lo = area.min + gap;
    const glm::vec2 hi = area.Max() - gap - cardSize;
    if (litArea.IsEmpty()) {
        return Rect{area.Center() - cardSize * 0.5f, cardSize};
    }
    const glm::vec2 centred = litArea.Center() - cardSize * 0.5f;
    const float acrossX = Clamp(centred.x, lo.x, hi.x);
    const float acrossY = Clamp(centred.y, lo.y, hi.y);
    const bool fitsWide = cardSize.x <= area.size.x - 2.0f * gap;
    const bool fitsTall = cardSize.y <= area.size.y - 2.0f * gap;
    const Side sides[] = {
        {{{litArea.Max().x + gap, acrossY}, cardSize},
         area.Max().x - litArea.Max().x - 2.0f * gap - cardSize.x,
         fitsTall,
         true},
        {{{litArea.min.x - gap - cardSize.x, acrossY}, cardSize},
         litArea.min.x - area.min.x - 2.0f * gap - cardSize.x,
         fitsTall,
         true},
        {{{acrossX, litArea.min.y - gap - cardSize.y}, cardSize},
         litArea.min.y - area.min.y - 2.0f * gap - cardSize.y,
         fitsWide,
         false},
        {{{acrossX, litArea.Max().y + gap}, cardSize},
         area.Max().y - litArea.Max().y - 2.0f * gap - cardSize.y,
         fitsWide,
         false},
    };
    // With no side roomy enough the card keeps inside the canvas, as near its side as it can.
    const auto inside = [&](Rect place) {
        place.min = glm::vec2(Clamp(place.min.x, lo.x, hi.x), Clamp(place.min.y, lo.y, hi.y));
        return place;
    };
    // A side that takes the card whole and leaves the lit place clear first, then one that
    // hides less of the kept place, then the roomiest.
    const auto rank = [&litArea, &keep](const Side& side, const Rect& place) {
        return std::tuple(side.fitsAcross, Covered(place, litArea) <= 0.0f, -Covered(place, keep),
                          side.spare);
    };
    std::optional<Rect> best;
    std::tuple<bool, bool, float, float> bestRank{};
    for (const Side& side : sides) {
        const Rect place = SlideClear(inside(side.place), side.alongY, keep, lo, hi, gap);
        const auto placeRank = rank(side, place);
        if (!best || placeRank > bestRank) {
            best = place;
            bestRank = placeRank;
        }
    }
    return *best;
}

void Spotlight::CoverAll(const std::array<GameObject*, 4>& shade) {
    for (GameObject* piece : shade) {
        auto* rect = piece ? piece->GetComponent<RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.5f);
        rect->anchoredPosition = glm::vec2(0.0f);
        rect->sizeDelta = piece == shade[0] ? glm::vec2(kAllOver) : glm::vec2(0.0f);
    }
}

void Spotlight::OnDisable() {
    CoverAll(shade);
}

void Spotlight::Place() {
    const UiFrame frame = RectTransform::FrameOf(Owner());
    const float scale = frame.unitScale.y;
    const Rect area = frame.rect;
    const Rect litArea = LitArea();
    if (litArea.IsEmpty()) {
        CoverAll(shade);
    } else {
        const glm::vec2 a = litArea.min;
        const glm::vec2 b = litArea.Max();
        PlaceAt(shade[0], {{-kFar, -kFar}, {kAllOver, a.y + kFar}});
        PlaceAt(shade[1], {{-kFar, b.y}, {kAllOver, kFar - b.y}});
        PlaceAt(shade[2], {{-kFar, a.y}, {a.x + kFar, litArea.size.y}});
        PlaceAt(shade[3], {{b.x, a.y}, {kFar - b.x, litArea.size.y}});
    }
    const float t = litArea.IsEmpty() ? 0.0f : ringWidth * scale;
    const glm::vec2 a = litArea.min - t;
    const glm::vec2 size = litArea.size + 2.0f * t;
    PlaceAt(ring[0], {a, {size.x, t}});
    PlaceAt(ring[1], {{a.x, litArea.Max().y}, {size.x, t}});
    PlaceAt(ring[2], {{a.x, litArea.min.y}, {t, litArea.size.y}});
    PlaceAt(ring[3], {{litArea.Max().x, litArea.min.y}, {t, litArea.size.y}});
    const auto* cardRect = card ? card->GetComponent<RectTransform>() : nullptr;
    if (cardRect) {
        const glm::vec2 cardSize = cardRect->RectSize() * scale;
        PlaceAt(card, CardPlace(litArea, cardSize, area, gap * scale, KeptArea()));
    }
}

}  // namespace fw
