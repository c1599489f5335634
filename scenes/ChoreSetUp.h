#pragma once

namespace fw {

class CameraManager;
class GameController;
class GameObject;
class Scene;
class UIManager;

// The farm chores' own places in the "gameplay" scene: the milking shed with its five cows and
// their cameras, the fuel station and the wash bay, the tasks that run them and their HUD.
// Builds on the hauling set-up (the trolley's loads and drop places).
class ChoreSetUp {
  public:
    static void Build(Scene& scene, GameController& game, UIManager& hud, CameraManager& cameras,
                      GameObject& canvas);
};

}  // namespace fw
