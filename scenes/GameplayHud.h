#pragma once

namespace fw {

class GameController;
class GameObject;
class Scene;
class UIManager;

// The HUD of a play: driving controls, wallet, pause, XP conversion and the completion panels,
// each control bound to the operation it calls.
class GameplayHud {
  public:
    static GameObject& Build(Scene& scene, GameController& game, UIManager& hud);

  private:
    static void BuildDriving(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildWallet(GameObject& canvas, UIManager& hud);
    static void BuildPause(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildCompletion(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildCompletionStars(GameObject& done, GameController& game);
    static void BuildChorePanels(GameObject& canvas, UIManager& hud);
    static void BuildClock(GameObject& panel, UIManager& hud);
    static void BuildWorkControls(GameObject& panel, GameController& game, UIManager& hud);
    static void BuildFieldPanels(GameObject& canvas, GameController& game, UIManager& hud);
    static void BuildRevive(GameObject& canvas, GameController& game, UIManager& hud);
};

}  // namespace fw
