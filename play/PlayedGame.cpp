/*
 * Looks up objects by path in the engine of whichever game implements the interface, and passes
 * vehicle inputs on to the controller found there.
 */
#include "play/PlayedGame.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

GameObject* PlayedGame::Find(std::string_view path) const {
    return GetEngine().Find(path);
}

bool PlayedGame::IsActive(std::string_view path) const {
    const GameObject* object = Find(path);
    return object && object->ActiveInHierarchy();
}

bool PlayedGame::SetVehicleInputs(std::string_view path, float throttle, float brake,
                                  float steering) {
    GameObject* object = Find(path);
    // A missing object and one without a controller end the same way, in false, with no input set.
    auto* vehicle = object ? object->GetComponent<VehicleController>() : nullptr;
    if (!vehicle) {
        return false;
    }
    vehicle->SetInputs(throttle, brake, steering);
    return true;
}

}  // namespace fw
