#pragma once

#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "platform/input/InputMap.h"

namespace fw {

class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Slider;
class Text;
class TextEntry;

// Building blocks for the scenes' interfaces. A Box places a rectangle by one anchor point of
// its parent (0,0 bottom-left .. 1,1 top-right) that is also its pivot, an offset from that
// point and a size, in canvas units.
class UiKit {
  public:
    struct Box {
        glm::vec2 anchor{0.5f};
        glm::vec2 offset{0.0f};
        glm::vec2 size{100.0f};
    };

    // Anchor points of a parent's rectangle.
    static constexpr glm::vec2 kCentre{0.5f, 0.5f};
    static constexpr glm::vec2 kTop{0.5f, 1.0f};
    static constexpr glm::vec2 kBottom{0.5f, 0.0f};
    static constexpr glm::vec2 kLeft{0.0f, 0.5f};
    static constexpr glm::vec2 kRight{1.0f, 0.5f};
    static constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
    static constexpr glm::vec2 kTopRight{1.0f, 1.0f};
    static constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
    static constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

    // The sprite of a rounded surface (a boxed panel or a button) for the renderer.
    static constexpr const char* kSurfaceSprite = "RoundedPanel";
    static constexpr glm::vec4 kPanelColor{0.10f, 0.13f, 0.10f, 0.86f};
    static constexpr glm::vec4 kButtonColor{0.96f, 0.73f, 0.20f, 1.0f};
    static constexpr glm::vec4 kTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kDarkText{0.15f, 0.12f, 0.08f, 1.0f};
    static constexpr glm::vec4 kEntryColor{0.96f, 0.94f, 0.88f, 1.0f};
    static constexpr glm::vec4 kPlaceholderText{0.48f, 0.46f, 0.42f, 1.0f};
    static constexpr glm::vec4 kDimColor{0.0f, 0.0f, 0.0f, 0.45f};

    static GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder = 0);
    static RectTransform& Place(GameObject& object, const Box& box);
    // A child that covers its parent, inset on every side.
    static GameObject& Fill(GameObject& parent, const std::string& name, float inset = 0.0f);
    static GameObject& Panel(GameObject& parent, const std::string& name, const Box& box,
                             glm::vec4 color = kPanelColor);
    // A bare area laid out for size, in the middle of the room its parent leaves less insets
    // (left, top, right, bottom), and scaled down as a whole where that room is smaller: a row
    // of cards that fits every screen shape and UI scale.
    static GameObject& FittedArea(GameObject& parent, const std::string& name, glm::vec2 size,
                                  glm::vec4 insets);
    static GameObject& FullPanel(GameObject& parent, const std::string& name,
                                 glm::vec4 color = kPanelColor);
    // A dimming backdrop over the whole screen, hidden; DimBehind shows it with its dialog,
    // which must be made next under the same parent.
    static GameObject& DimBackdrop(GameObject& parent, const std::string& name);
    // A dialog: a panel with a dimming backdrop over the whole screen behind it while it shows,
    // scaled down where the room its parent leaves (less insets: left, top, right, bottom) is
    // smaller than the box.
    static GameObject& Dialog(GameObject& parent, const std::string& name, const Box& box,
                              glm::vec4 insets = glm::vec4(0.0f), glm::vec4 color = kPanelColor);
    // A card over the dimmed screen: a panel over the whole screen in the light dim that pops in
    // when shown, with a rounded "Card" (the kit's soft shadow under it) as its first child. What
    // the builder adds is laid out around the middle for room and scales down whole, card and
    // all, where the screen has less.
    static GameObject& CardPanel(GameObject& parent, const std::string& name, const Box& card,
                                 glm::vec2 room);
    // An icon drawn from shapes (the sprite names it: "IconCoin", "IconWheat", ...) in the
    // palette's colours, times tint; it takes no presses.
    static Image& AddIcon(GameObject& parent, const std::string& name, const Box& box,
                          const char* sprite, glm::vec4 tint = glm::vec4(1.0f));
    static Image& AddImage(GameObject& parent, const std::string& name, const Box& box,
                           glm::vec4 color);
    static Text& AddText(GameObject& parent, const std::string& name, const Box& box,
                         const std::string& text, float fontSize = 40.0f,
                         glm::vec4 color = kTextColor);
    static Button& AddButton(GameObject& parent, const std::string& name, const Box& box,
                             const std::string& label, std::function<void()> onClick,
                             glm::vec4 color = kButtonColor);
    // A small chip in the control's top-left corner naming its key, its caption moved clear of it;
    // hidden on a touch screen.
    static GameObject& KeyChip(GameObject& control, std::string_view key);
    // The action's key and pad button press the button too; the chip names the key.
    static Button& BindAction(Button& button, Action action);
    // The phone's back button presses this control when a touch could reach it: a panel's
    // close, back or continue control, or the pause button when no panel is in front.
    static Button& BindBack(Button& button);
    // A bar whose "Fill" child image fills from the left.
    static Image& AddBar(GameObject& parent, const std::string& name, const Box& box,
                         glm::vec4 back, glm::vec4 fill);
    // A light box to type into, its text from the top left, with a hint while it is empty.
    static TextEntry& AddTextEntry(GameObject& parent, const std::string& name, const Box& box,
                                   const std::string& placeholder, float fontSize,
                                   std::size_t characterLimit);
    static Slider& AddSlider(GameObject& parent, const std::string& name, const Box& box,
                             std::function<void(float)> onChanged);
};

}  // namespace fw
