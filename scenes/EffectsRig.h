#pragma once

namespace fw {

class GameController;
class Scene;

// The particle effects of play: dust behind the wheels on soil, soil from the plough, seed from
// the seeder, granules from the spreader, water from the tanker, mist from the sprayer's boom,
// chaff and dust from the harvester, its grain poured into the trolley, and sparkles over the
// vehicle when the field's work moves on or the wallet grows. Each machine's effect runs only while
// that machine works.
class EffectsRig {
  public:
    static void Build(Scene& scene, GameController& game);
};

}  // namespace fw
