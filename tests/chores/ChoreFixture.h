#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "gameplay/tractorCon.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "scenes/FarmWorld.h"

namespace fw {

// The real "gameplay" scene with a driver for the trolley: it steers towards a point as a
// player would with the pedals and wheel, forwards or in reverse.
class ChoreFixture : public GameplayFixture {
  protected:
    static constexpr const char* kTrolley = "RealTrolley";
    static constexpr float kFrame = 1.0f / 64.0f;
    // The longest stretch of road between two corners takes less than this to drive.
    static constexpr float kLegSeconds = 90.0f;
    static constexpr float kCornerNear = 6.0f;  // metres
    // The vehicle the driver steers: the trolley, or the tractor for the wash.
    const char* vehicle = kTrolley;

    tractorCon& Hauling() { return *controller->realTrolley->GetComponent<tractorCon>(); }
    Transform& TrolleyPose() { return game.Find(vehicle)->GetTransform(); }
    bool Frozen() { return controller->trolleyRb->IsKinematic(); }
    // How dark the screen fade is: 0 clear (or hidden), 1 black.
    float Darkness() {
        return hud->ScreenFade->ActiveInHierarchy()
                   ? hud->ScreenFade->GetComponent<Image>()->color.a
                   : 0.0f;
    }

    // Drives towards target until done() holds (true) or maxSeconds pass (false); then lets go
    // of the pedals.
    bool DriveUntil(glm::vec3 target, bool reverse, const std::function<bool()>& done,
                    float maxSeconds = kLegSeconds, float throttle = 0.8f) {
        for (float t = 0.0f; t < maxSeconds; t += kFrame) {
            if (done()) {
                LetGo();
                return true;
            }
            game.SetVehicleInputs(vehicle, reverse ? -throttle : throttle, 0.0f,
                                  Steering(target, reverse));
            game.Step(1, kFrame);
        }
        LetGo();
        return done();
    }
    void LetGo() { game.SetVehicleInputs(vehicle, 0.0f, 0.0f, 0.0f); }
    // Drives into the loading place until the contact freezes the trolley.
    bool DriveIntoContact(glm::vec3 target, bool reverse = false) {
        return DriveUntil(target, reverse, [this] { return Frozen(); });
    }
    // Drives the farm's roads as a player would: round each corner, then on to the last point
    // until done() holds.
    bool DriveRoute(const std::vector<glm::vec3>& route, bool reverse,
                    const std::function<bool()>& done, float throttle = 0.8f) {
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            const glm::vec3 corner = route[i];
            const auto rounded = [this, corner] {
                return glm::distance(TrolleyPose().Position(), corner) < kCornerNear;
            };
            if (!DriveUntil(corner, reverse, rounded, kLegSeconds, throttle)) {
                return false;
            }
        }
        return DriveUntil(route.back(), reverse, done, kLegSeconds, throttle);
    }
    // The chore's roads out to its load, and on from there to its drop place.
    bool DriveToLoader(int chore) {
        return DriveRoute(FarmWorld::ChoreLoadRoute(chore), false, [this] { return Frozen(); });
    }
    bool DriveToDrop(int chore, bool reverse = false, float throttle = 0.8f) {
        return DriveRoute(
            FarmWorld::ChoreDropRoute(chore), reverse, [this] { return Frozen(); }, throttle);
    }

  private:
    float Steering(glm::vec3 target, bool reverse) {
        const glm::vec3 forward = TrolleyPose().Forward();
        const glm::vec3 to = target - TrolleyPose().Position();
        float facing = std::atan2(forward.x, forward.z);
        if (reverse) {
            facing += 3.14159265f;
        }
        float error = std::atan2(to.x, to.z) - facing;
        error = std::remainder(error, 2.0f * 3.14159265f);
        const float steer = std::clamp(error * 2.0f, -1.0f, 1.0f);
        return reverse ? -steer : steer;
    }
};

}  // namespace fw
