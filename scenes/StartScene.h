#pragma once

namespace fw {

class Scene;

// The first scene of every launch: the terms panel and, until a steering scheme is chosen, the
// controls panel; then the splash. Nothing loads it by name but the program at start.
class StartScene {
  public:
    static constexpr const char* kName = "Start";
    static void Build(Scene& scene);
};

}  // namespace fw
