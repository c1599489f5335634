#pragma once

namespace fw {

class GameObject;
class Scene;

// The farm yard round the hub's three buildings, for looks only: tracks out to the horizon,
// trees, a paddock with cows, a windmill and a silo behind, a parked tractor and trolley, bales,
// flower beds and lamps. Nothing in it is solid, and all of it stands clear of the farmer's
// routes between the doors; it all hangs under one "Scenery" group.
class HubYard {
  public:
    static GameObject& Build(Scene& scene);
};

}  // namespace fw
