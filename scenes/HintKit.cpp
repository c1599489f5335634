/*
 * Builds hints that dim the screen around the controls they explain. Canvas must come first: it
 * makes one shared fade of four shade pieces, which Add finds by name and gives to each hint's
 * Spotlight with a ring and card. Presses are handled apart from the picture, by a clear backdrop
 * whose PressHole lists the lit controls.
 */
#include "scenes/HintKit.h"

#include <array>
#include <glm/vec4.hpp>
#include <utility>

#include "campaign/OnBoarding.h"
#include "gameplay/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressHole.h"
#include "platform/ui/RectTransform.h"
#include "ui/Spotlight.h"

namespace fw {

namespace {
constexpr glm::vec4 kFadeColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kRingColor{1.0f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kCardColor{0.98f, 0.95f, 0.85f, 1.0f};
constexpr glm::vec4 kClear{0.0f};
constexpr float kTextSize = 36.0f;
constexpr float kCardMargin = 15.0f;
constexpr float kTextHeight = 100.0f;
constexpr glm::vec2 kOkSize{280.0f, 100.0f};
// Far larger than any screen, so the backdrop holds back presses on the notch and banner too.
constexpr float kBeyondTheScreen = 20000.0f;
// Used both as object names and as the index order of the shade and ring pieces, so Canvas and Add
// must share it.
const std::array<const char*, 4> kSides{"Bottom", "Top", "Left", "Right"};

Image& Piece(GameObject& parent, const std::string& name, glm::vec4 color) {
    GameObject& piece = parent.GetScene().CreateObject(name, &parent);
    piece.AddComponent<RectTransform>();
    Image& image = piece.AddComponent<Image>();
    image.color = color;
    // The darkening and the ring only show; the backdrop is what holds presses back.
    image.raycastTarget = false;
    return image;
}
}  // namespace

GameObject& HintKit::Canvas(Scene& scene, OnBoarding& hints) {
    GameObject& canvas = UiKit::Canvas(scene, kCanvasName, kSortOrder);
    GameObject& fade = UiKit::Fill(canvas, kFadeName);
    std::array<GameObject*, 4> shade{};
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        shade[i] = &Piece(fade, kSides[i], kFadeColor).Owner();
    }
    Spotlight::CoverAll(shade);
    fade.SetActive(false);
    hints.screenFade = &fade;
    return canvas;
}

// Each lit pointer must be non-null, since it is dereferenced when its buttons are searched.
GameObject* HintKit::Add(GameObject& canvas, const Hint& hint, std::vector<GameObject*> lit,
                         std::function<void()> close, std::function<void()> followed) {
    GameObject& root = UiKit::Fill(canvas, hint.name);
    Spotlight& spot = root.AddComponent<Spotlight>();
    GameObject& backdrop = UiKit::Panel(
        root, "Backdrop", {UiKit::kCentre, {0, 0}, glm::vec2(kBeyondTheScreen)}, kClear);
    PressHole& hole = backdrop.AddComponent<PressHole>();
    GameObject& card =
        UiKit::Panel(root, "Card", {UiKit::kBottomLeft, {0, 0}, hint.cardSize}, kCardColor);
    card.GetComponent<Image>()->raycastTarget = false;
    // The default card is 720 wide, which leaves 720 - 60 = 660 for the text.
    const glm::vec2 textBox{hint.cardSize.x - 4.0f * kCardMargin, kTextHeight};
    UiKit::AddText(card, "Text", {UiKit::kTop, {0, -kCardMargin}, textBox}, hint.text, kTextSize,
                   UiKit::kDarkText);
    // Enter closes the hint too: a player at a keyboard has nothing else to close it with.
    UiKit::BindAction(
        UiKit::AddButton(card, "OK", {UiKit::kBottom, {0, kCardMargin}, kOkSize}, "OK", close),
        Action::Confirm);
    // A canvas without the fade still gets a working hint; its shade entries are just null.
    GameObject* fade = canvas.Find(kFadeName);
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        spot.ring[i] = &Piece(root, std::string("Ring") + kSides[i], kRingColor).Owner();
        spot.shade[i] = fade ? fade->Find(kSides[i]) : nullptr;
    }
    spot.card = &card;
    // Moving from close is fine only because the OK button was given it earlier; keep this after
    // AddButton.
    std::function<void()> follow = followed ? std::move(followed) : std::move(close);
    for (GameObject* control : lit) {
        spot.lit.push_back(control);
        hole.openings.push_back(control);
        // The listeners are never removed, so the active check stops a press from counting once
        // the hint is closed. They hold root by reference, so it must outlive the controls' use of
        // them.
        const auto followed = [&root, follow] {
            if (root.ActiveSelf()) {
                follow();
            }
        };
        // Finds the buttons that exist now; ones added to the control later won't follow the hint.
        for (Button* button : control->GetComponentsInChildren<Button>()) {
            button->onClick.AddListener(followed);
        }
        // The wheel is turned, not pressed: letting go of it follows the hint too.
        for (SteeringWheel* wheel : control->GetComponentsInChildren<SteeringWheel>()) {
            wheel->onLetGo.AddListener(followed);
        }
    }
    root.SetActive(false);
    return &root;
}

}  // namespace fw
