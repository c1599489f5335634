/*
 * Turns edge insets into a rectangle whose y is the bottom inset.
 */
#include "backends/headless/HeadlessDevice.h"

namespace fw {

// On 1280x720, insets {40, 0, 0, 20} give {40, 20, 1240, 700}.
glm::vec4 HeadlessDevice::SafeArea() const {
    const float width = static_cast<float>(screenSize.x) - insets.x - insets.z;
    const float height = static_cast<float>(screenSize.y) - insets.y - insets.w;
    return {insets.x, insets.w, width, height};
}

}  // namespace fw
