#pragma once

#include <glm/vec2.hpp>

namespace fw {

class GameController;
class GameObject;
class Scene;
class UIManager;

// The HUD of a play: driving controls, wallet, pause, XP conversion and the completion panels,
// each control bound to the operation it calls.
class GameplayHud {
  public:
    // The room in canvas units the HUD's corners and rows need; a large UI scale on a short or
    // narrow screen gives way to it. The hints, drawn round the HUD's controls, share it.
    static constexpr glm::vec2 kLeastRoom{1340.0f, 505.0f};

    static GameObject& Build(Scene& scene, GameController& game, UIManager& hud);

  private:
    static void BuildDriving(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildWallet(GameObject& canvas, UIManager& hud);
    static void BuildPause(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildCompletion(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildCompletionFigures(GameObject& done, UIManager& hud);
    static void BuildCompletionStars(GameObject& done, GameController& game);
    static void BuildChorePanels(GameObject& canvas, UIManager& hud);
    static void BuildClock(GameObject& panel, UIManager& hud);
    static void BuildWorkControls(GameObject& panel, GameController& game, UIManager& hud);
    static void BuildFieldPanels(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildRevive(GameObject& canvas, GameController& game, UIManager& hud);
};

}  // namespace fw
