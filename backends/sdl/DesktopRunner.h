#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "backends/sdl/DesktopSession.h"

namespace fw {

class AdSdk;
class PreferenceStore;
class SceneRegistry;

// The windowed frame loop of the furrowick program: opens a window on the scene, measures each
// frame's real length with SDL's performance counter, honours vsync and the target frame rate,
// and ends when the window closes, the game quits, or after a given number of frames (writing
// the last one as a PNG when asked).
class DesktopRunner {
  public:
    struct Options {
        std::string scene;
        int frames = 0;              // 0: until the window closes
        std::string screenshotPath;  // empty: none
        glm::ivec2 windowSize{1280, 720};
        bool fullscreen = false;
        glm::vec4 safeInsets{0.0f};  // simulated cut-outs: left, top, right, bottom pixels
        AdSdk* ads = nullptr;
        bool gles = false;
        std::optional<DesktopSession::Phone> phone = std::nullopt;
    };
    enum class Result { Ok, NoDisplay, NoOpenGL, UnknownScene, ScreenshotFailed };

    static Result Run(const SceneRegistry& scenes, PreferenceStore& prefs, const Options& options);

    static Result ResultOf(DesktopSession::Status status);
    // The process exit status for a result: 0, then 3 (no display), 4, 2 (unknown scene), 5.
    static int ExitCode(Result result);
    // One line for the console; the no-display line points at --headless.
    static std::string Describe(Result result);

    // The size of the first display, asked of a display that answers; nothing without one. SDL's
    // video stays started afterwards, for the window to open on.
    static std::optional<glm::ivec2> DisplaySize();

    // The real length of the first frame, before there is a previous one to measure from.
    static constexpr double kFirstFrameSeconds = 1.0 / 60.0;
};

}  // namespace fw
