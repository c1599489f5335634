#include "gameplay/HarvesterCutterRotation.h"

#include "platform/core/GameObject.h"

namespace fw {

void HarvesterCutterRotation::Update() {
    Owner().GetTransform().Rotate({degreesPerFrame, 0.0f, 0.0f});
}

}  // namespace fw
