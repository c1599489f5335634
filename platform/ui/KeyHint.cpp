#include "platform/ui/KeyHint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"

namespace fw {

void KeyHint::Awake() {
    const Device* device = GetServices().device;
    if (device && device->TouchOnly()) {
        Owner().SetActive(false);
    }
}

}  // namespace fw
