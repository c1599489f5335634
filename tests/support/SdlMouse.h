#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

namespace fw {

// A left-button press or release at a window pixel, through SDL's own event queue.
inline void PushMouse(Uint32 type, glm::ivec2 windowPixel) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = windowPixel.x;
    e.button.y = windowPixel.y;
    SDL_PushEvent(&e);
}

}  // namespace fw
