#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/DesktopApplication.h"
#include "backends/sdl/DesktopDevice.h"
#include "platform/input/Input.h"

namespace fw {

class LocalAdNetwork;

class AdSdk;
class DesktopInput;
class DesktopRenderer;
class DesktopWindow;
class SdlAudioOutput;
class Engine;
class PreferenceStore;
class SceneRegistry;

// One run of the game in a window: the window and its GL context, the desktop device and
// application, input, the renderer and the engine with the standard systems. The frame loop
// (DesktopRunner, or a benchmark) drives it: PumpEvents, Step, Present.
class DesktopSession {
  public:
    enum class Status { Ok, NoDisplay, NoOpenGL, UnknownScene };
    // A phone played in the window: its density and memory stand in for the desktop's, the
    // screen is touch only and the mouse is a finger (see DesktopInput::SetMouseAsFinger).
    struct Phone {
        float dpi = 160.0f;
        int memoryMegabytes = 0;
    };
    struct Config {
        glm::ivec2 windowSize{1280, 720};
        bool fullscreen = false;
        glm::vec4 safeInsets{0.0f};  // left, top, right, bottom, in pixels
        PreferenceStore* prefs = nullptr;
        AdSdk* ads = nullptr;
        // No ad network at all, so every ad is simply not ready: for a bot that cannot close
        // an ad. Otherwise, without ads handed in, the game serves its own local ones.
        bool noAds = false;
        std::string title = "Furrowick";
        bool gles = false;  // an OpenGL ES 3.0 context, as a phone has, instead of OpenGL 3.3
        std::optional<Phone> phone = std::nullopt;
    };

    DesktopSession(const SceneRegistry& scenes, Config config);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Opens the window and boots the scene.
    Status Open(std::string_view sceneName);
    // Opens the window and makes the engine, with no scene yet; Boot loads one.
    Status Open();
    bool Boot(std::string_view sceneName);
    const std::string& Error() const { return error; }

    // Handles the window's pending events; false once the window should close (closed by the
    // player, or the game called Application::Quit).
    bool PumpEvents();
    // True while the window has lost the focus (a call, the home button): frames stand still,
    // the sound is silent and every finger is lifted, until the focus comes back.
    bool Suspended() const { return suspended; }
    // Runs one frame of realDelta seconds; the frame is drawn into the back buffer. While
    // suspended nothing runs and the last picture stays.
    void Step(float realDelta);
    // Off: frames run without being drawn (a bot hurrying to a moment); on by default.
    void SetDrawing(bool on);
    // Shows the frame and tells the quality settings how long it kept the machine busy, from
    // the start of Step to the end of the swap.
    void Present();
    // Seconds a frame should last when the loop paces itself (no vsync, a target frame rate);
    // 0 for no pacing.
    double FrameBudget() const;

    // The frame just drawn (before Present) or, with front, the one on screen: RGB rows, top
    // first, DrawableSize() pixels.
    std::vector<std::uint8_t> ReadPixels(bool front = false) const;
    bool SaveScreenshot(const std::string& path, bool front = false) const;
    glm::ivec2 DrawableSize() const;

    Engine& GetEngine() { return *engine; }
    DesktopRenderer& Renderer() { return *renderer; }
    DesktopDevice& Device() { return device; }
    DesktopApplication& App() { return application; }
    // Null until Open; silent when the machine has no audio device.
    SdlAudioOutput* Audio() { return audio.get(); }

  private:
    void Route(const PointerSample& sample);
    void SetSuspended(bool value);
    static double SecondsBetween(std::uint64_t from, std::uint64_t to);

    const SceneRegistry& scenes;
    Config config;
    std::string error;
    // Declared first so that it goes last: everything below needs its GL context. The window
    // and the input are held by pointer so that SDL's own types stay inside the backend.
    std::unique_ptr<DesktopWindow> window;
    DesktopDevice device;
    DesktopApplication application;
    std::unique_ptr<DesktopInput> input;
    std::unique_ptr<DesktopRenderer> renderer;
    std::unique_ptr<SdlAudioOutput> audio;
    std::unique_ptr<LocalAdNetwork> ownAds;  // the game's own ads when none were handed in
    std::unique_ptr<Engine> engine;
    enum class PressOwner { None, Game, Ad };
    std::vector<PressOwner> pressOwners;  // one per finger slot of the input
    bool closing = false;
    bool suspended = false;
    bool resumed = false;
    static constexpr float kResumedFrameSeconds = 1.0f / 60.0f;
    static constexpr int kBackgroundWaitMilliseconds = 100;
    std::uint64_t stepStart = 0;
    // The last frame shown, its start and how long it was busy, noted for the quality once
    // the next one starts and so its whole length is known.
    std::uint64_t shownStart = 0;
    double shownBusy = 0.0;
};

}  // namespace fw
