#pragma once

namespace fw {

class Scene;

// The "SplashScreen" scene: the title and the loading bar that leads to the main menu.
class SplashScreenScene {
  public:
    static constexpr const char* kName = "SplashScreen";
    static constexpr float kLoadingSeconds = 3.0f;
    static void Build(Scene& scene);
};

}  // namespace fw
