#include "backends/sdl/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace fw {

void FramePacer::Pace(double seconds) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    due = (due == 0 ? now : due) + static_cast<Uint64>(seconds * frequency);
    if (now >= due) {
        due = now;
        return;
    }
    std::this_thread::sleep_for(
        std::chrono::duration<double>(static_cast<double>(due - now) / frequency));
}

}  // namespace fw
