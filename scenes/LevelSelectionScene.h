#pragma once

namespace fw {

class Scene;

// "LevelSelection": the mission cards, the level list of the chosen mission, the farm chores on
// two pages, the loading panel and the missions and levels hints.
class LevelSelectionScene {
  public:
    static constexpr const char* kName = "LevelSelection";
    static void Build(Scene& scene);
};

}  // namespace fw
