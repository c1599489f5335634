#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "scenes/UiKit.h"

namespace fw {

class GameObject;
class OnBoarding;
class Scene;

// The first-time hints of a scene: a canvas of their own drawn and pressed over the scene's
// interface, the darkening overlay behind them, and one hidden hint per control. A hint lights
// the controls it explains: the darkening and a backdrop that takes every other press leave them
// lit and pressable, a ring goes round them and a card with the text and an OK button sits beside
// them, never over them. So while a hint shows, the player can follow it or close it, nothing
// else.
class HintKit {
  public:
    static constexpr const char* kCanvasName = "HintCanvas";
    static constexpr const char* kFadeName = "ScreenFade";
    static constexpr int kSortOrder = 100;
    static constexpr glm::vec2 kCardSize{720.0f, 240.0f};

    struct Hint {
        std::string name;
        std::string text;
        glm::vec2 cardSize = kCardSize;
    };

    // Builds the canvas with its overlay (hidden) and hands the overlay to the hints.
    static GameObject& Canvas(Scene& scene, OnBoarding& hints);
    // A hidden hint over the lit controls whose OK button calls close. Pressing a button of the
    // lit controls, or letting go of a lit wheel, while the hint shows calls followed (close when
    // unset): the player did what it says.
    static GameObject* Add(GameObject& canvas, const Hint& hint, std::vector<GameObject*> lit,
                           std::function<void()> close, std::function<void()> followed = nullptr);
};

}  // namespace fw
