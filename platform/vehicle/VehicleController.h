#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsDriver.h"

namespace fw {

class Rigidbody;

// Drives a tractor, harvester or trolley from throttle, brake and steering: the input map's
// driving actions (the on-screen controls, keyboard and gamepad at once), plus what SetInputs
// gives it. The map's brake slows the vehicle and, once it has stopped, backs it up. Cruise
// control holds the speed it was switched on at until the brake, the toggle or a knock. The
// vehicle rides the Rigidbody on its object (added if missing), which the
// world keeps kinematic, and moves on the physics step: speed follows the inputs, a bicycle
// model turns it about its rear axle, a downward ray keeps its origin on the ground, and a sweep
// of its solid colliders stops it dead against walls, other vehicles and anything taller than
// stepHeight. It stays upright, and with no speed it does not move at all.
// Switching its Rigidbody to kinematic freezes it, as does SetDriveEnabled(false): it stops dead
// and ignores its inputs until switched back.
class VehicleController : public Cloneable<VehicleController, Behaviour>, public PhysicsDriver {
  public:
    float maxForwardSpeed = 8.0f;    // metres per second
    float maxReverseSpeed = 3.0f;    // metres per second
    float acceleration = 2.5f;       // m/s² towards the throttle's speed
    float brakeDeceleration = 7.0f;  // m/s² at full brake
    float coastDeceleration = 1.5f;  // m/s² with neither throttle nor brake
    float wheelBase = 2.4f;          // metres between the axles
    float maxSteerAngle = 35.0f;     // degrees of the front wheels at full lock
    float steerSpeed = 120.0f;       // degrees per second the front wheels turn
    float stepHeight = 0.3f;         // lower obstacles are driven over, taller ones stop it
    float reverseBelowSpeed = 0.3f;  // metres per second: slower, the brake backs up

    // The on-screen steering: a wheel, or left and right buttons. Read by the HUD.
    static inline bool steerByWheel = false;

    // throttle -1..1 (negative reverses), brake 0..1, steering -1..1 (positive turns right).
    void SetInputs(float throttle, float brake, float steering);
    float Throttle() const { return throttleInput; }
    float Brake() const { return brakeInput; }
    float Steering() const { return steeringInput; }

    // Metres per second along the vehicle's forward axis; negative when reversing.
    float Speed() const { return Frozen() ? 0.0f : speed; }
    // Degrees of the front wheels; positive is to the right.
    float SteerAngle() const { return steerAngle; }

    // Switches cruise control on at the current forward speed, or off.
    void ToggleCruise();
    bool Cruising() const { return cruising; }

    void SetDriveEnabled(bool value);
    bool DriveEnabled() const { return driveEnabled; }
    // Switched off or kinematic: it stands still whatever it is asked.
    bool Frozen() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PhysicsStep(PhysicsWorld& world, float fixedDelta) override;

  private:
    struct Controls {
        float throttle = 0.0f;
        float brake = 0.0f;
        float steering = 0.0f;
    };

    Controls ReadControls() const;
    void UpdateSteering(float steering, float dt);
    void UpdateSpeed(float throttle, float brake, float dt);
    void AdoptPose();
    void Drive(PhysicsWorld& world, float dt);
    float Sweep(PhysicsWorld& world, glm::vec3 from, float fromHeading, glm::vec3 to,
                float toHeading);
    float GroundHeight(PhysicsWorld& world, glm::vec3 position, float fallback);

    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steeringInput = 0.0f;
    bool driveEnabled = true;
    bool cruising = false;
    float cruiseSpeed = 0.0f;

    Rigidbody* body = nullptr;
    float speed = 0.0f;
    float steerAngle = 0.0f;
    float heading = 0.0f;  // radians about the up axis; 0 faces +z, positive turns right
    bool poseKnown = false;
    bool grounded = false;
    glm::vec3 lastPosition{0.0f};  // as this controller left the transform
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace fw
