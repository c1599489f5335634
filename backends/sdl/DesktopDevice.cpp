#include "backends/sdl/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>

namespace fw {

glm::vec4 DesktopDevice::SafeArea() const {
    const float width = static_cast<float>(screenSize.x) - insets.x - insets.z;
    const float height = static_cast<float>(screenSize.y) - insets.y - insets.w;
    return {insets.x, insets.w, std::max(width, 0.0f), std::max(height, 0.0f)};
}

int DesktopDevice::SystemMemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

}  // namespace fw
