/*
 * Advances both clocks: a frame of 0.5 s adds 0.5 unscaled but 0.1 times the scale to scaled time.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace fw {

void Time::Advance(float realDelta) {
    const float real = std::max(realDelta, 0.0f);
    unscaledDeltaTime = real;
    deltaTime = std::min(real, maximumDeltaTime) * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace fw
