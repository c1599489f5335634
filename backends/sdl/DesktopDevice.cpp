/*
 * Derives the safe area from the screen size and insets, and passes text input and the memory
 * query on to SDL.
 */
#include "backends/sdl/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>

namespace fw {

glm::vec4 DesktopDevice::SafeArea() const {
    const float width = static_cast<float>(screenSize.x) - insets.x - insets.z;
    const float height = static_cast<float>(screenSize.y) - insets.y - insets.w;
    // Insets run left, top, right, bottom, so with a bottom-left origin y starts at the bottom
    // inset, w.
    return {insets.x, insets.w, std::max(width, 0.0f), std::max(height, 0.0f)};
}

void DesktopDevice::StartTextInput(glm::vec4 area) {
    // Pixels from the bottom-left to window units from the top-left.
    const float sx =
        static_cast<float>(windowSize.x) / static_cast<float>(std::max(screenSize.x, 1));
    const float sy =
        static_cast<float>(windowSize.y) / static_cast<float>(std::max(screenSize.y, 1));
    // The flip needs the area's top edge, y plus height: on a 1440-pixel screen in a 720-unit
    // window, y 100 and height 40 give 650.
    SDL_Rect rect{static_cast<int>(area.x * sx),
                  static_cast<int>((static_cast<float>(screenSize.y) - area.y - area.w) * sy),
                  static_cast<int>(area.z * sx), static_cast<int>(area.w * sy)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void DesktopDevice::StopTextInput() {
    SDL_StopTextInput();
}

int DesktopDevice::SystemMemoryMegabytes() const {
    return memory.value_or(SDL_GetSystemRAM());
}

}  // namespace fw
