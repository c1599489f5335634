/*
 * Starts one virtual display on the first Ensure call, points this process's environment at it and
 * keeps it until TearDown lets it go. When a start fails, Ensure returns false and Problem gives
 * the display's own message.
 */
#include "support/ScreenEnvironment.h"

#include <cstdlib>

namespace fw {

namespace {
// Registered before main runs, so TearDown stops the server after the last test.
[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);
}  // namespace

std::unique_ptr<VirtualDisplay>& ScreenEnvironment::Display() {
    static std::unique_ptr<VirtualDisplay> display;
    return display;
}

std::string& ScreenEnvironment::LastProblem() {
    static std::string problem;
    return problem;
}

bool ScreenEnvironment::Ensure() {
    auto& display = Display();
    if (display) {
        return true;
    }
    auto started = std::make_unique<VirtualDisplay>();
    // The display is stored only after a successful start, so after a failure the next call tries
    // again.
    if (!started->Start({1920, 1080})) {
        LastProblem() = started->Error();
        return false;
    }
    setenv("DISPLAY", started->Name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    display = std::move(started);
    return true;
}

const std::string& ScreenEnvironment::Problem() {
    return LastProblem();
}

void ScreenEnvironment::TearDown() {
    Display().reset();
}

}  // namespace fw
