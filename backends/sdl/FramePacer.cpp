/*
 * Sleeps out the rest of each fixed-length frame, measured against an end tick that moves on by
 * one length per call.
 */
#include "backends/sdl/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace fw {

void FramePacer::Pace(double seconds) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const std::uint64_t wait =
        WaitAt(SDL_GetPerformanceCounter(), static_cast<std::uint64_t>(seconds * frequency));
    if (wait > 0) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(static_cast<double>(wait) / frequency));
    }
}

std::uint64_t FramePacer::WaitAt(std::uint64_t now, std::uint64_t length) {
    due = (due == 0 ? now : due) + length;
    // With due now 110 and length 10, a now of 113 waits 0 and keeps 110; 120 restarts from 120.
    if (now >= due + length) {
        due = now;
        return 0;
    }
    return now >= due ? 0 : due - now;
}

}  // namespace fw
