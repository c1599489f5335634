#include "play/DriverHands.h"

#include <cmath>

#include "platform/vehicle/VehicleController.h"

namespace fw {

namespace {
// Within this many degrees of the wanted angle the wheels are left where they are.
constexpr float kSteerTolerance = 1.0f;
}  // namespace

int DriverHands::SteerSide(const VehicleController& vehicle, float steering) {
    const float wanted = steering * vehicle.maxSteerAngle;
    const float angle = vehicle.SteerAngle();
    if (std::abs(wanted - angle) <= kSteerTolerance) {
        // Let go when straight ahead is wanted, else hold the side the wheels are on.
        return wanted == 0.0f ? 0 : (wanted > 0.0f ? 1 : -1);
    }
    // Letting go returns the wheels to the middle, so it moves them towards the middle too.
    if (wanted > angle) {
        return angle < 0.0f && wanted <= 0.0f ? 0 : 1;
    }
    return angle > 0.0f && wanted >= 0.0f ? 0 : -1;
}

}  // namespace fw
