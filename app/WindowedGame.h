#pragma once

#ifdef FURROWICK_HAS_DESKTOP

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/FramePacer.h"
#include "play/PlayedGame.h"

namespace fw {

class PreferenceStore;
class SceneRegistry;

// The game in a window, stepped a fixed frame at a time by a driver (the autoplay bot) while a
// person watches. It runs without an ad network, as the bot cannot close an ad, unless told to
// serve the game's own local ones (the banner, for a picture of the screen). With realTime
// each frame lasts its delta on the wall clock, so the game is seen at its normal speed.
class WindowedGame : public PlayedGame {
  public:
    struct Options {
        glm::ivec2 windowSize{1280, 720};
        bool fullscreen = false;
        glm::vec4 safeInsets{0.0f};  // left, top, right, bottom, in pixels
        bool realTime = true;        // false: frames as fast as they draw
        bool gles = false;
        std::optional<DesktopSession::Phone> phone = std::nullopt;
        bool localAds = false;
    };

    WindowedGame(const SceneRegistry& scenes, PreferenceStore& prefs, Options options);

    // Opens the window and makes the engine; GetEngine is good once this returns Ok. Logs the
    // reason for any failure but a missing display, which Describe says with the way out.
    DesktopSession::Status Open();
    // The program's exit status and its one line for how Open went, as the windowed run has.
    int ExitCode() const;
    std::string Describe() const;

    // Loads the scene in the open window; false when there is none or it is unknown.
    bool Boot(std::string_view sceneName) override;
    // Handles the window's events, runs and shows one frame of delta seconds and, in real
    // time, waits out what is left of it; false once the window is closed.
    bool Advance(float delta) override;
    Engine& GetEngine() const override { return *engine; }
    PreferenceStore& Prefs() override { return prefs; }
    DesktopSession& Session() { return session; }
    // Off: frames run undrawn and unshown, as fast as the game steps; on by default.
    void SetDrawing(bool on);

  private:
    PreferenceStore& prefs;
    DesktopSession session;
    bool realTime;
    bool drawing = true;
    DesktopSession::Status status = DesktopSession::Status::Ok;
    Engine* engine = nullptr;
    FramePacer pacer;
};

}  // namespace fw

#endif
