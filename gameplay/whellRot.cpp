/*
 * Steps the object's rotation each frame, scaled by frame time: 0.02 s at 100 gives 2 degrees.
 */
#include "gameplay/whellRot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

void whellRot::Update() {
    Owner().GetTransform().Rotate({0.0f, 0.0f, degreesPerSecond * GetTime().DeltaTime()});
}

}  // namespace fw
