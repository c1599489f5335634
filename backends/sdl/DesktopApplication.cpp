/*
 * Writes log lines to standard error and opens links through SDL, logging SDL's error when that
 * fails.
 */
#include "backends/sdl/DesktopApplication.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace fw {

void DesktopApplication::Log(std::string_view line) {
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void DesktopApplication::OpenValidatedURL(std::string_view url) {
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log("could not open " + text + ": " + SDL_GetError());
    }
}

}  // namespace fw
