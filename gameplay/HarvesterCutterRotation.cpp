/*
 * Turns by speed times frame time: 600 degrees per second over 1/60 second is 10 degrees.
 */
#include "gameplay/HarvesterCutterRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

void HarvesterCutterRotation::Update() {
    Owner().GetTransform().Rotate({degreesPerSecond * GetTime().DeltaTime(), 0.0f, 0.0f});
}

}  // namespace fw
