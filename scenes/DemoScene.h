#pragma once

namespace fw {

class Scene;

// A small look at the engine: sky, a field of ground, a lit box and a line of text. Used to
// check the renderer and to time it.
class DemoScene {
  public:
    static constexpr const char* kName = "demo";
    static void Build(Scene& scene);
};

}  // namespace fw
