/*
 * Switches the assigned backdrop object on and off along with its own enabling.
 */
#include "ui/DimBehind.h"

#include "platform/core/GameObject.h"

namespace fw {

void DimBehind::OnEnable() {
    if (dim) {
        dim->SetActive(true);
    }
}

void DimBehind::OnDisable() {
    if (dim && !dim->IsDestroyed()) {
        dim->SetActive(false);
    }
}

}  // namespace fw
