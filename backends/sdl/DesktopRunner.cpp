#include "backends/sdl/DesktopRunner.h"

#include <SDL.h>

#include <cstdlib>

#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/GlProgram.h"
#include "platform/core/SceneRegistry.h"

namespace fw {

namespace {

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

DesktopRunner::Result DesktopRunner::Run(const SceneRegistry& scenes, PreferenceStore& prefs,
                                         const Options& options) {
    DesktopSession::Config config;
    config.windowSize = options.windowSize;
    config.fullscreen = options.fullscreen;
    config.safeInsets = options.safeInsets;
    config.prefs = &prefs;
    config.ads = options.ads;
    config.gles = options.gles;
    config.phone = options.phone;
    DesktopSession session(scenes, config);
    if (!scenes.Has(options.scene)) {
        // Said before a window opens, so that none flashes up for nothing.
        session.App().Log("furrowick: no scene named " + options.scene);
        return Result::UnknownScene;
    }
    if (const auto status = session.Open(options.scene); status != DesktopSession::Status::Ok) {
        // Without a display the program's one line (Describe) says it all.
        if (status != DesktopSession::Status::NoDisplay) {
            session.App().Log("furrowick: " + session.Error());
        }
        return ResultOf(status);
    }
    Uint64 previous = 0;
    FramePacer pacer;
    for (int frame = 1; session.PumpEvents(); ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        const double delta = frame == 1 ? kFirstFrameSeconds : Seconds(previous, start);
        previous = start;
        session.Step(static_cast<float>(delta));
        if (options.frames > 0 && frame >= options.frames) {
            const bool saved =
                options.screenshotPath.empty() || session.SaveScreenshot(options.screenshotPath);
            session.Present();
            return saved ? Result::Ok : Result::ScreenshotFailed;
        }
        session.Present();
        // The first picture waited only for the programs it drew with; the rest are built now
        // that it is up, and one that will not build ends the game as it would have at the start.
        if (frame == 1) {
            if (const std::string failed = GlProgram::BuildWaiting(); !failed.empty()) {
                session.App().Log("furrowick: " + failed);
                return Result::NoOpenGL;
            }
        }
        // Frames end on a steady beat, so a wake-up that comes late on a busy machine is made
        // up in the next frame rather than lost.
        if (const double budget = session.FrameBudget(); budget > 0.0) {
            pacer.Pace(budget);
        }
    }
    // Closed by the player: the last frame is the one on screen.
    if (!options.screenshotPath.empty() && !session.SaveScreenshot(options.screenshotPath, true)) {
        return Result::ScreenshotFailed;
    }
    return Result::Ok;
}

std::optional<glm::ivec2> DesktopRunner::DisplaySize() {
    const auto set = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (!set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return std::nullopt;
    }
    // The stand-in drivers have no real screen to be measured against.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_DisplayMode mode{};
    const bool measured = driver != "offscreen" && driver != "dummy" &&
                          SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0;
    // Left started for the window that follows: starting it again would cost as much as this did.
    return measured ? std::optional<glm::ivec2>(glm::ivec2(mode.w, mode.h)) : std::nullopt;
}

DesktopRunner::Result DesktopRunner::ResultOf(DesktopSession::Status status) {
    switch (status) {
        case DesktopSession::Status::Ok:
            return DesktopRunner::Result::Ok;
        case DesktopSession::Status::NoDisplay:
            return DesktopRunner::Result::NoDisplay;
        case DesktopSession::Status::NoOpenGL:
            return DesktopRunner::Result::NoOpenGL;
        case DesktopSession::Status::UnknownScene:
            return DesktopRunner::Result::UnknownScene;
    }
    return DesktopRunner::Result::NoOpenGL;
}

int DesktopRunner::ExitCode(Result result) {
    switch (result) {
        case Result::Ok:
            return 0;
        case Result::UnknownScene:
            return 2;
        case Result::NoDisplay:
            return 3;
        case Result::NoOpenGL:
            return 4;
        case Result::ScreenshotFailed:
            return 5;
    }
    return 1;
}

std::string DesktopRunner::Describe(Result result) {
    switch (result) {
        case Result::Ok:
            return "furrowick: done";
        case Result::NoDisplay:
            return "furrowick: no display to open a window on; run with --headless to play without "
                   "one";
        case Result::NoOpenGL:
            return "furrowick: could not set up OpenGL 3.3 for the window";
        case Result::UnknownScene:
            return "furrowick: no scene by that name";
        case Result::ScreenshotFailed:
            return "furrowick: could not write the screenshot";
    }
    return "furrowick: unknown result";
}

}  // namespace fw
