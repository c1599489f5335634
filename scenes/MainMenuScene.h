#pragma once

namespace fw {

class Scene;

// The "mainmenu" scene: wallet, side panels, settings, rate us, the garage of paint skins, the
// buy-coins offers and the way on to the selection screen.
class MainMenuScene {
  public:
    static constexpr const char* kName = "mainmenu";
    static void Build(Scene& scene);
};

}  // namespace fw
