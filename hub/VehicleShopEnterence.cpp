#include "hub/VehicleShopEnterence.h"

namespace fw {

void VehicleShopEnterence::OnTriggerEnter(Collider& /*other*/) {}

}  // namespace fw
