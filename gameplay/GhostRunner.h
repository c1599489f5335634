#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "state/GhostRecording.h"
#include "state/PlayRecords.h"

namespace fw {

class GameController;
class GameObject;

// Records the driven vehicle's path through a play, keeps it as the play's ghost when the
// play's best time falls to it, and drives the translucent ghost of the best run so far
// alongside. A missing or damaged recording, or the setting switched off, means no ghost.
class GhostRunner : public Behaviour {
  public:
    // The play has begun with driven at the wheel.
    void Begin(const PlayRecords::Play& play, GameObject* driven);
    // The play finished in its best time yet: its path becomes the play's ghost.
    void Keep();
    void Update() override;

    bool GhostDriving() const { return ghost != nullptr && replay.has_value(); }
    GameObject* Ghost() const { return ghost; }
    const GhostRecording& Recording() const { return recording; }

    GameController* game = nullptr;
    // Each drivable vehicle and the ghost that stands in for it.
    std::vector<std::pair<GameObject*, GameObject*>> ghosts;

  private:
    void Sample(float time);
    void DriveGhost(float time);

    PlayRecords::Play play;
    GameObject* driven = nullptr;
    GameObject* ghost = nullptr;
    GhostRecording recording;
    std::optional<GhostRecording> replay;
    float nextSample = 0.0f;
    bool recordingOn = false;
};

}  // namespace fw
