#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "play/DriverHands.h"

namespace fw {

class HeadlessGame;
class VehicleController;

// Drives a vehicle the way a player would: towards a point, or along points in order (a route's
// markers, a field's checkpoints). A point too close inside the turning circle is reached with a
// back-up-and-turn. With hands it works the game's controls through them (GO and BRAKE held
// or let go to keep the speed it wants, the steering turned); without, it sets the vehicle's
// throttle, brake and steering itself, for tests of the world alone. Call Steer once a frame
// before the frame runs; Drive does that for a number of seconds.
class Autopilot {
  public:
    explicit Autopilot(VehicleController& vehicle);
    Autopilot(VehicleController& vehicle, DriverHands& hands);

    // The pedal that takes the vehicle towards throttle (-1..1, a share of its top speed
    // forwards or backwards; 0 stops it).
    static Pedal PedalFor(const VehicleController& vehicle, float throttle);

    void DriveTo(glm::vec3 point);
    void Follow(std::vector<glm::vec3> points);

    // Sets the vehicle's inputs for this frame; brakes to a stop once every point is reached.
    void Steer();
    bool Arrived() const { return next >= points.size(); }
    std::size_t NextPoint() const { return next; }

    // Steers and steps the game until arrival, until done() holds, or until seconds have
    // passed; true unless the time ran out.
    bool Drive(HeadlessGame& game, float seconds, const std::function<bool()>& done = {});

    float arriveRadius = 1.2f;  // metres, on the ground plane
    float slowRadius = 6.0f;    // the last point is approached slower from this far
    // Stopped by a hedge or a wall while pushing forwards, it backs away a while and tries again.
    bool backsOutWhenStuck = true;

  private:
    bool InsideTurningCircle(float right, float ahead) const;
    void Stop();
    void Apply(float throttle, float steering);
    void NoteProgress();

    VehicleController& vehicle;
    DriverHands* hands = nullptr;
    std::vector<glm::vec3> points;
    std::size_t next = 0;
    bool backingUp = false;
    int stuckFrames = 0;    // frames pushing forwards without moving
    int backOutFrames = 0;  // frames left of backing away from what stopped it
    float lastSteering = 0.0f;
};

}  // namespace fw
