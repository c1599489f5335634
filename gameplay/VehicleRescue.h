#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class VehicleController;

// Rides on each drivable vehicle and gets it out of trouble: it remembers the last route marker
// or field checkpoint the vehicle drove over, and Reset puts it back there facing the goal,
// with whatever it carries (a hitched machine, a load) still on. While the vehicle is driven,
// the offer to reset shows by itself when the throttle is held and the vehicle has not moved
// for a while, or when it lies tipped over.
class VehicleRescue : public Behaviour {
  public:
    // The rescue of the vehicle the player drives, or null.
    static VehicleRescue* OfDriven();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Reset();
    glm::vec3 LastPoint() const { return lastPoint; }
    bool Offered() const;

    // Set by the scene.
    GameObject* offer = nullptr;  // the prompt with its reset control
    float stuckSeconds = 3.0f;    // of throttle held without moving
    float stuckDistance = 0.5f;   // metres that count as moving
    float tippedUp = 0.5f;        // the vehicle's up axis below this height is tipped over

  private:
    bool IsDriven() const;
    bool Tipped() const;
    bool ThrottleHeld() const;
    void ShowOffer(bool shown);

    VehicleController* vehicle = nullptr;
    glm::vec3 lastPoint{0.0f};
    glm::vec3 standingAt{0.0f};
    float standingFor = 0.0f;
};

}  // namespace fw
