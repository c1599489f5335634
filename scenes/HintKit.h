#pragma once

#include <functional>
#include <string>

#include "scenes/UiKit.h"

namespace fw {

class GameObject;
class OnBoarding;
class Scene;

// The first-time hints of a scene: a canvas of their own drawn and pressed over the scene's
// interface, the darkening overlay behind them, and one hidden hint per control, each a glow
// round the control with a card of text and an OK button. Only the OK buttons take presses, so
// a hint never keeps the player from the controls underneath.
class HintKit {
  public:
    static constexpr const char* kCanvasName = "HintCanvas";
    static constexpr int kSortOrder = 100;

    struct Hint {
        std::string name;
        UiKit::Box glow;  // round the control the hint points at
        UiKit::Box card;  // the text and its OK button, clear of that control
        std::string text;
    };

    // Builds the canvas with its overlay (hidden) and hands the overlay to the hints.
    static GameObject& Canvas(Scene& scene, OnBoarding& hints);
    // A hidden hint whose OK button calls close.
    static GameObject* Add(GameObject& canvas, const Hint& hint, std::function<void()> close);
};

}  // namespace fw
