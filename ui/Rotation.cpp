/*
 * Turns by speed times frame time: 30 over 0.5 s gives 15 degrees.
 */
#include "ui/Rotation.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace fw {

void Rotation::Update() {
    GetTransform().Rotate({0.0f, speed * GetTime().DeltaTime(), 0.0f});
}

}  // namespace fw
