#include "gameplay/GhostRunner.h"

#include <cmath>

#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"

namespace fw {

namespace {
constexpr float kDegreesPerRadian = 57.2957795f;
// The ghost stays a moment where its run ended, then leaves the road clear.
constexpr float kLingerSeconds = 1.0f;
}  // namespace

void GhostRunner::Begin(const PlayRecords::Play& begun, GameObject* vehicle) {
    play = begun;
    driven = vehicle;
    recordingOn = driven != nullptr;
    for (const auto& [real, stand] : ghosts) {
        Hud::Show(stand, false);
        if (real == driven) {
            ghost = stand;
        }
    }
    PreferenceStore& prefs = *GetServices().prefs;
    if (ghost && PlayRecords(prefs).GhostShown()) {
        replay = GhostRecording::Decode(prefs.GetRecording(PlayRecords::GhostKey(play)));
    }
    Hud::Show(ghost, GhostDriving());
}

void GhostRunner::Keep() {
    if (!recordingOn) {
        return;
    }
    // Cleared before saving, so a second call stores nothing and Update adds no more samples.
    recordingOn = false;
    Sample(game ? game->PlaySeconds() : nextSample);
    GetServices().prefs->SetRecording(PlayRecords::GhostKey(play), recording.Encode());
}

void GhostRunner::Update() {
    const float time = game ? game->PlaySeconds() : 0.0f;
    if (recordingOn && time >= nextSample) {
        Sample(time);
        // Stepping from the due time, not the current one, keeps a late frame from shifting later
        // samples.
        nextSample += GhostRecording::kInterval;
    }
    if (GhostDriving()) {
        DriveGhost(time);
    }
}

void GhostRunner::Sample(float time) {
    const Transform& at = driven->GetTransform();
    const glm::vec3 forward = at.Forward();
    const bool working = game && game->collection;
    // Heading runs from +z towards +x: a forward of (1, 0, 0) gives 90 degrees.
    recording.Add({time, at.Position(), std::atan2(forward.x, forward.z) * kDegreesPerRadian,
                   working ? GhostRecording::kMachineWorking : std::uint8_t{0}});
}

void GhostRunner::DriveGhost(float time) {
    if (time > replay->Duration() + kLingerSeconds) {
        Hud::Show(ghost, false);
        return;
    }
    const GhostRecording::Sample sample = replay->At(time);
    Transform& at = ghost->GetTransform();
    at.SetPosition(sample.position);
    at.SetEulerAngles({0.0f, sample.heading, 0.0f});
}

}  // namespace fw
