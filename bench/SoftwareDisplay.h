#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "backends/sdl/VirtualDisplay.h"

namespace fw {

// Starts a virtual screen of the given size for a bench that opens windows, drawn by the
// software renderer, its sound going nowhere. Gives the status the bench should end with when it
// cannot go on: 0 without Xvfb (nothing to measure), 1 when the screen does not start.
inline std::optional<int> StartSoftwareDisplay(VirtualDisplay& display, const char* bench,
                                               glm::ivec2 size) {
    if (!VirtualDisplay::Available()) {
        std::printf("%s: Xvfb is not installed; nothing measured\n", bench);
        return 0;
    }
    if (!display.Start(size)) {
        std::fprintf(stderr, "%s: %s\n", bench, display.Error().c_str());
        return 1;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::nullopt;
}

}  // namespace fw
