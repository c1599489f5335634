#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace fw {

class HeadlessGame;
class VehicleController;

// Drives a vehicle the way a player would, through its throttle, brake and steering only:
// towards a point, or along points in order (a route's markers, a field's checkpoints). A point
// too close inside the turning circle is reached with a back-up-and-turn. Call Steer once a
// frame before the frame runs; Drive does that for a number of seconds.
class Autopilot {
  public:
    explicit Autopilot(VehicleController& vehicle);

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

  private:
    bool InsideTurningCircle(float right, float ahead) const;
    void Stop();

    VehicleController& vehicle;
    std::vector<glm::vec3> points;
    std::size_t next = 0;
    bool backingUp = false;
};

}  // namespace fw
