/*
 * Runs a desktop session one frame at a time under an outside driver. Open comes first: engine
 * stays null until it succeeds, and Boot refuses without it. The status Open leaves behind feeds
 * both ExitCode and Describe, while each Advance pumps events, steps and, when drawing, presents
 * and paces.
 */
#include "app/WindowedGame.h"

#ifdef FURROWICK_HAS_DESKTOP

#include "backends/sdl/DesktopRunner.h"

namespace fw {

namespace {

DesktopSession::Config SessionConfig(PreferenceStore& prefs, const WindowedGame::Options& options) {
    DesktopSession::Config config;
    config.windowSize = options.windowSize;
    config.fullscreen = options.fullscreen;
    config.safeInsets = options.safeInsets;
    config.prefs = &prefs;
    // The sense flips here: localAds false, the default, gives noAds true.
    config.noAds = !options.localAds;
    config.gles = options.gles;
    config.phone = options.phone;
    return config;
}

}  // namespace

// The session's config holds the address of prefs, so the store must outlive this object.
WindowedGame::WindowedGame(const SceneRegistry& scenes, PreferenceStore& prefs, Options options)
    : prefs(prefs), session(scenes, SessionConfig(prefs, options)), realTime(options.realTime) {}

DesktopSession::Status WindowedGame::Open() {
    status = session.Open();
    if (status == DesktopSession::Status::Ok) {
        // Set only on Ok, so a failed Open leaves Boot returning false.
        engine = &session.GetEngine();
    } else if (status != DesktopSession::Status::NoDisplay) {
        session.App().Log("furrowick: " + session.Error());
    }
    return status;
}

int WindowedGame::ExitCode() const {
    return DesktopRunner::ExitCode(DesktopRunner::ResultOf(status));
}

std::string WindowedGame::Describe() const {
    return DesktopRunner::Describe(DesktopRunner::ResultOf(status));
}

bool WindowedGame::Boot(std::string_view sceneName) {
    return engine && session.Boot(sceneName);
}

void WindowedGame::SetDrawing(bool on) {
    drawing = on;
    session.SetDrawing(on);
}

bool WindowedGame::Advance(float delta) {
    // A closed window ends the run before another step is made.
    if (!session.PumpEvents()) {
        return false;
    }
    session.Step(delta);
    // Undrawn frames also skip the pacer, so realTime has no effect while drawing is off.
    if (!drawing) {
        return true;
    }
    session.Present();
    // Time spent in Present (vsync) counts, so nothing waits twice.
    if (realTime) {
        pacer.Pace(delta);
    }
    return true;
}

}  // namespace fw

#endif
