#include "scenes/HintKit.h"

#include <glm/vec4.hpp>
#include <utility>

#include "campaign/OnBoarding.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace fw {

namespace {
constexpr glm::vec4 kFadeColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kGlowColor{1.0f, 0.85f, 0.25f, 0.45f};
constexpr glm::vec4 kCardColor{0.98f, 0.95f, 0.85f, 1.0f};
constexpr float kTextSize = 36.0f;
const char* const kGlowSprite = "CircleHighlight";
const char* const kCardSprite = "RoundedPanel";

// Lets presses through to whatever lies underneath.
void PassPresses(GameObject& object) {
    object.GetComponent<Image>()->raycastTarget = false;
}
}  // namespace

GameObject& HintKit::Canvas(Scene& scene, OnBoarding& hints) {
    GameObject& canvas = UiKit::Canvas(scene, kCanvasName, kSortOrder);
    GameObject& fade = UiKit::FullPanel(canvas, "ScreenFade", kFadeColor);
    PassPresses(fade);
    fade.SetActive(false);
    hints.screenFade = &fade;
    return canvas;
}

GameObject* HintKit::Add(GameObject& canvas, const Hint& hint, std::function<void()> close) {
    GameObject& root = UiKit::Fill(canvas, hint.name);
    GameObject& glow = UiKit::Panel(root, "Glow", hint.glow, kGlowColor);
    glow.GetComponent<Image>()->sprite = kGlowSprite;
    PassPresses(glow);
    GameObject& card = UiKit::Panel(root, "Card", hint.card, kCardColor);
    card.GetComponent<Image>()->sprite = kCardSprite;
    PassPresses(card);
    const glm::vec2 inner{hint.card.size.x - 40.0f, hint.card.size.y * 0.5f};
    UiKit::AddText(card, "Text", {{0.5f, 1.0f}, {0, -15}, inner}, hint.text, kTextSize,
                   UiKit::kDarkText);
    UiKit::AddButton(card, "OK", {{0.5f, 0.0f}, {0, 15}, {200, 70}}, "OK", std::move(close));
    root.SetActive(false);
    return &root;
}

}  // namespace fw
