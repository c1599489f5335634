/*
 * Builds interface elements as small trees of game objects: a builder creates a child under the
 * given parent, gives it a rectangle and adds the components that draw it or react to presses.
 * Boxed controls go through Panel, which calls Place and adds the Image, while children that
 * follow their parent's size go through Fill. Nothing is kept between calls; the caller gets a
 * reference to the new object or component and can change its defaults. Child names matter here,
 * because KeyChip finds a control's caption by the name "Text", so the caption has to exist before
 * a key is bound.
 */
#include "scenes/UiKit.h"

#include <algorithm>

#include "frontend/UiScaleSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Palette.h"
#include "platform/ui/ActionButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyHint.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/TextMeasure.h"
#include "ui/DimBehind.h"
#include "ui/FitToParent.h"
#include "ui/PopIn.h"

namespace fw {

namespace {
constexpr glm::vec4 kSliderTrack{0.25f, 0.25f, 0.25f, 0.9f};
constexpr glm::vec4 kSliderFill{0.45f, 0.80f, 0.30f, 1.0f};
constexpr glm::vec4 kSliderHandle{1.0f, 1.0f, 1.0f, 1.0f};
// The track is 72 high and its slide area is inset by 6 on each side, which leaves 60, so a handle
// 56 high stays inside the track with 2 to spare above and below.
constexpr glm::vec2 kHandleSize{36.0f, 56.0f};
constexpr float kTrackHeight = 72.0f;
}  // namespace

GameObject& UiKit::Canvas(Scene& scene, const std::string& name, int sortOrder) {
    GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<fw::Canvas>().sortOrder = sortOrder;
    // Every scene applies the player's UI scale as it is made.
    canvas.AddComponent<UiScaleSetting>();
    return canvas;
}

// Reuses a rectangle the object already has, so it can also move something that was placed before;
// otherwise it adds one.
RectTransform& UiKit::Place(GameObject& object, const Box& box) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        rect = &object.AddComponent<RectTransform>();
    }
    // With both anchors on one point the rectangle does not stretch, so sizeDelta is its real
    // size. The pivot is the same point, so a top-left box with offset (6, -6) has its own
    // top-left corner 6 right of and 6 below the parent's.
    rect->anchorMin = rect->anchorMax = rect->pivot = box.anchor;
    rect->anchoredPosition = box.offset;
    rect->sizeDelta = box.size;
    return *rect;
}

// The rectangle is stretched between the parent's edges instead of being given a size, so it
// follows when the parent is resized.
GameObject& UiKit::Fill(GameObject& parent, const std::string& name, float inset) {
    GameObject& child = parent.GetScene().CreateObject(name, &parent);
    child.AddComponent<RectTransform>().Stretch(inset);
    return child;
}

GameObject& UiKit::Panel(GameObject& parent, const std::string& name, const Box& box,
                         glm::vec4 color) {
    GameObject& panel = parent.GetScene().CreateObject(name, &parent);
    Place(panel, box);
    Image& image = panel.AddComponent<Image>();
    image.color = color;
    // Boxed panels and buttons are rounded surfaces with a soft shadow (the sprite's name picks
    // the shape); a builder that wants another shape names its own sprite.
    image.sprite = kSurfaceSprite;
    return panel;
}

GameObject& UiKit::FittedArea(GameObject& parent, const std::string& name, glm::vec2 size,
                              glm::vec4 insets) {
    GameObject& area = parent.GetScene().CreateObject(name, &parent);
    // Unequal insets move the middle of the free room by half their difference. With 100 on the
    // left and 40 at the bottom, and none elsewhere, the area sits 50 to the right and 20 up.
    const glm::vec2 middle{(insets.x - insets.z) * 0.5f, (insets.w - insets.y) * 0.5f};
    Place(area, {kCentre, middle, size});
    auto& fit = area.AddComponent<FitToParent>();
    fit.minSize = size;
    fit.insets = insets;
    return area;
}

// Built on Fill, not Panel, so it follows its parent's size and is not given the rounded surface
// sprite.
GameObject& UiKit::FullPanel(GameObject& parent, const std::string& name, glm::vec4 color) {
    GameObject& panel = Fill(parent, name);
    panel.AddComponent<Image>().color = color;
    return panel;
}

GameObject& UiKit::DimBackdrop(GameObject& parent, const std::string& name) {
    // Far larger than any screen, so it covers the notch and the banner's strip as well.
    constexpr float kBeyondTheScreen = 20000.0f;
    GameObject& dim =
        Panel(parent, name, {kCentre, {0, 0}, glm::vec2(kBeyondTheScreen)}, kDimColor);
    dim.SetActive(false);
    return dim;
}

// Only the dim starts hidden; the panel is returned active, so a builder whose dialog should start
// closed must hide it. The box's size serves twice, as the laid-out size and as the room below
// which the panel is scaled down.
GameObject& UiKit::Dialog(GameObject& parent, const std::string& name, const Box& box,
                          glm::vec4 insets, glm::vec4 color) {
    // Far larger than any screen, so it covers the notch and the banner's strip as well.
    constexpr float kBeyondTheScreen = 20000.0f;
    GameObject& dim =
        Panel(parent, name + "Dim", {kCentre, {0, 0}, glm::vec2(kBeyondTheScreen)}, kDimColor);
    dim.SetActive(false);
    // The panel is the dim's next sibling, not its child, so hiding the dim leaves the panel alone
    // and scaling the panel leaves the dim at full size.
    GameObject& panel = Panel(parent, name, box, color);
    auto& fit = panel.AddComponent<FitToParent>();
    fit.minSize = box.size;
    fit.insets = insets;
    panel.AddComponent<DimBehind>().dim = &dim;
    return panel;
}

// The fitting sits on the outer panel, so further content belongs under the returned object,
// beside the card, to be scaled together with it.
GameObject& UiKit::CardPanel(GameObject& parent, const std::string& name, const Box& card,
                             glm::vec2 room) {
    GameObject& panel = FullPanel(parent, name, Palette::kDim);
    panel.AddComponent<PopIn>();
    panel.AddComponent<FitToParent>().minSize = room;
    Panel(panel, "Card", card, Palette::kPanel);
    return panel;
}

Image& UiKit::AddImage(GameObject& parent, const std::string& name, const Box& box,
                       glm::vec4 color) {
    // The dereference relies on Panel having added an Image to every object it makes.
    return *Panel(parent, name, box, color).GetComponent<Image>();
}

Image& UiKit::AddIcon(GameObject& parent, const std::string& name, const Box& box,
                      const char* sprite, glm::vec4 tint) {
    Image& icon = AddImage(parent, name, box, tint);
    // Replaces the rounded surface sprite that Panel has just set.
    icon.sprite = sprite;
    icon.raycastTarget = false;
    return icon;
}

Text& UiKit::AddText(GameObject& parent, const std::string& name, const Box& box,
                     const std::string& text, float fontSize, glm::vec4 color) {
    GameObject& object = parent.GetScene().CreateObject(name, &parent);
    Place(object, box);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

// The typed text and the hint are two labels over the same padded area with the same size and
// alignment, so the hint stands just where typing will begin.
TextEntry& UiKit::AddTextEntry(GameObject& parent, const std::string& name, const Box& box,
                               const std::string& placeholder, float fontSize,
                               std::size_t characterLimit) {
    constexpr float kPadding = 24.0f;
    GameObject& object = Panel(parent, name, box, kEntryColor);
    TextEntry& entry = object.AddComponent<TextEntry>();
    entry.characterLimit = characterLimit;
    const auto addArea = [&](const char* areaName, const std::string& text, glm::vec4 color) {
        Text& label = Fill(object, areaName, kPadding).AddComponent<Text>();
        label.text = text;
        label.fontSize = fontSize;
        label.color = color;
        label.alignment = TextAlignment::UpperLeft;
        return &label;
    };
    entry.textComponent = addArea("Text", "", kDarkText);
    // The entry takes the hint as a whole game object, unlike the typed text, which it takes as a
    // Text component.
    entry.placeholder = &addArea("Placeholder", placeholder, kPlaceholderText)->Owner();
    return entry;
}

GameObject& UiKit::KeyChip(GameObject& control, std::string_view key) {
    constexpr float kChipHeight = 44.0f;
    constexpr float kChipPadding = 28.0f;
    constexpr float kLetterWidth = 17.0f;
    constexpr glm::vec4 kChipBack{0.05f, 0.05f, 0.05f, 0.72f};
    constexpr float kChipFont = 28.0f;
    // The width is estimated from the number of characters: a one-letter key gives 28 + 17 = 45, a
    // three-letter one 28 + 51 = 79.
    const glm::vec2 size{kChipPadding + kLetterWidth * static_cast<float>(key.size()), kChipHeight};
    GameObject& chip = Panel(control, "KeyChip", {kTopLeft, {6.0f, -6.0f}, size}, kChipBack);
    // The chip covers a corner of the control, so it must let presses through to it.
    chip.GetComponent<Image>()->raycastTarget = false;
    AddText(chip, "Key", {kCentre, {0.0f, 0.0f}, size}, std::string(key), kChipFont);
    // A control made without a label has no such child, and the hint then gets a null caption. The
    // chip's own label is named "Key" so that it is not taken for the caption.
    GameObject* caption = control.Find("Text");
    chip.AddComponent<KeyHint>().caption = caption ? caption->GetComponent<Text>() : nullptr;
    return chip;
}

Button& UiKit::BindAction(Button& button, Action action) {
    ActionButton& binding = button.Owner().AddComponent<ActionButton>();
    binding.action = action;
    binding.button = &button;
    KeyChip(button.Owner(), InputMap::KeyLabel(action));
    return button;
}

// The same link as BindAction makes, but without a key chip.
Button& UiKit::BindBack(Button& button) {
    ActionButton& binding = button.Owner().AddComponent<ActionButton>();
    binding.action = Action::Back;
    binding.button = &button;
    return button;
}

Button& UiKit::AddButton(GameObject& parent, const std::string& name, const Box& box,
                         const std::string& label, std::function<void()> onClick, glm::vec4 color) {
    GameObject& object = Panel(parent, name, box, color);
    Button& button = object.AddComponent<Button>();
    // Calling an empty std::function throws, so none is registered; a caller may pass nullptr and
    // add a listener later.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    if (!label.empty()) {
        // Short labels fill the button's height; long ones shrink to fit its width, measured in
        // the bold face they are drawn in, with a margin each side.
        constexpr float kFillHeight = 0.42f;
        constexpr float kFillWidth = 0.85f;
        constexpr float kProbeSize = 100.0f;
        // Text width is taken to grow in proportion to font size, so one measurement at 100 gives
        // the width per unit of size. On a 300 by 100 button, a label 500 wide at 100 could go up
        // to 255 / 5 = 51, so the height limit of 42 decides; one 800 wide is cut to 255 / 8,
        // about 32.
        const float widthPerSize =
            TextMeasure::Measure(label, kProbeSize, true, 0.0f).x / kProbeSize;
        // A label that measures zero would divide by zero. The box's height stands in, and as it
        // is above 0.42 of itself, the height limit wins.
        const float fitWidth =
            widthPerSize > 0.0f ? box.size.x * kFillWidth / widthPerSize : box.size.y;
        Text& caption = AddText(object, "Text", {{0.5f, 0.5f}, {0, 0}, box.size}, label,
                                std::min(box.size.y * kFillHeight, fitWidth), kDarkText);
        // Must agree with the bold measurement above, or the fitted size would be for another
        // face.
        caption.bold = true;
    }
    return button;
}

// Returns the inner fill, not the bar itself, so the caller moves the bar through fillAmount. It
// starts empty, and the inset of 4 leaves a rim of the back colour around it.
Image& UiKit::AddBar(GameObject& parent, const std::string& name, const Box& box, glm::vec4 back,
                     glm::vec4 fill) {
    GameObject& bar = Panel(parent, name, box, back);
    GameObject& inner = Fill(bar, "Fill", 4.0f);
    Image& image = inner.AddComponent<Image>();
    image.color = fill;
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.0f;
    image.raycastTarget = false;
    return image;
}

Slider& UiKit::AddSlider(GameObject& parent, const std::string& name, const Box& box,
                         std::function<void(float)> onChanged) {
    // The whole box takes presses, a thumb's height; the track is drawn thinner across its middle.
    GameObject& object = Panel(parent, name, box, glm::vec4(0.0f));
    GameObject& track = Panel(object, "Track", {kLeft, {0, 0}, {0, kTrackHeight}}, kSliderTrack);
    RectTransform& trackRect = *track.GetComponent<RectTransform>();
    // Place gave the track a single anchor, where a width of 0 means no width at all. Once the
    // anchors span the box from side to side, the same 0 means exactly as wide as the box, while
    // the height stays at kTrackHeight.
    trackRect.anchorMin = {0.0f, 0.5f};
    trackRect.anchorMax = {1.0f, 0.5f};
    trackRect.pivot = {0.5f, 0.5f};
    GameObject& fillArea = Fill(track, "Fill Area", 6.0f);
    GameObject& fill = Fill(fillArea, "Fill");
    fill.AddComponent<Image>().color = kSliderFill;
    GameObject& handleArea = Fill(track, "Handle Slide Area", 6.0f);
    GameObject& handle =
        Panel(handleArea, "Handle", {{0.0f, 0.5f}, {0, 0}, kHandleSize}, kSliderHandle);
    Slider& slider = object.AddComponent<Slider>();
    // The slider works on these two rectangles, so they have to be made before this point. Both
    // areas have the same inset, which keeps the fill and the handle in step.
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    if (onChanged) {
        slider.onValueChanged.AddListener(std::move(onChanged));
    }
    return slider;
}

}  // namespace fw
