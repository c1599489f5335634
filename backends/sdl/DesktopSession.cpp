/*
 * Opens a window, builds the renderer, sound output, ad network and engine on top of it, then runs
 * the engine one frame at a time. Open must succeed before the frame calls, which go PumpEvents,
 * Step, Present in each pass. PumpEvents passes keys to the engine's input and routes pointer
 * samples either there or to a local ad on top. Step and Present share two timestamps, from which
 * the quality settings learn how long a shown frame was busy and how long it lasted. Losing the
 * focus suspends the session: both calls then return at once, and PumpEvents waits instead of
 * polling flat out.
 */
#include "backends/sdl/DesktopSession.h"

#include <SDL.h>

#include <algorithm>

#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/DesktopInput.h"
#include "backends/sdl/DesktopRenderer.h"
#include "backends/sdl/DesktopWindow.h"
#include "backends/sdl/PngWriter.h"
#include "backends/sdl/SdlAudioOutput.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/QualitySettings.h"

namespace fw {

// Only the window and input objects exist after this; the renderer, audio and engine stay null
// until Open. There is one press owner per finger slot, which is the range Route checks pointer
// ids against.
DesktopSession::DesktopSession(const SceneRegistry& scenes, Config config)
    : scenes(scenes),
      config(std::move(config)),
      window(std::make_unique<DesktopWindow>()),
      input(std::make_unique<DesktopInput>()),
      pressOwners(DesktopInput::kMaxFingers, PressOwner::None) {}

// Defined here, where the types held by unique_ptr are complete. Members go in reverse order of
// declaration, so the engine is destroyed before the ads, audio and renderer it was handed as
// plain pointers.
DesktopSession::~DesktopSession() = default;

DesktopSession::Status DesktopSession::Open(std::string_view sceneName) {
    if (const Status status = Open(); status != Status::Ok) {
        return status;
    }
    // On an unknown scene the window and engine stay up, so Boot can still be called with another
    // name.
    if (!Boot(sceneName)) {
        error = "no scene named " + std::string(sceneName);
        return Status::UnknownScene;
    }
    return Status::Ok;
}

DesktopSession::Status DesktopSession::Open() {
    const auto api = config.gles ? DesktopWindow::Api::Embedded : DesktopWindow::Api::Desktop;
    switch (window->Open(config.title, config.windowSize, config.fullscreen, api)) {
        case DesktopWindow::Status::Ok:
            break;
        case DesktopWindow::Status::NoDisplay:
            error = window->Error();
            return Status::NoDisplay;
        case DesktopWindow::Status::NoOpenGL:
            error = window->Error();
            return Status::NoOpenGL;
    }
    // The device gets its measurements before the ad network and the engine are handed it below.
    device.SetScreenSize(window->DrawableSize());
    device.SetWindowSize(window->WindowSize());
    device.SetSafeInsets(config.safeInsets);
    device.SetDpi(config.phone ? config.phone->dpi : window->Dpi());
    if (config.phone) {
        device.SetMemoryMegabytes(config.phone->memoryMegabytes);
        device.SetTouchOnly(true);
        input->SetMouseAsFinger(true);
    }
    // SDL starts text input with the window; it runs only while a text entry has the focus.
    device.StopTextInput();
    // Needs the GL context the window has just made. Any problem it reports, a font that will not
    // load included, comes back as NoOpenGL with the text in error.
    renderer = std::make_unique<DesktopRenderer>();
    if (const std::string problem = renderer->Error(); !problem.empty()) {
        error = problem;
        return Status::NoOpenGL;
    }
    // No controller support only means no gamepads, no sound card silence.
    input->StartControllers();
    audio = std::make_unique<SdlAudioOutput>();
    if (!audio->HasDevice()) {
        application.Log("furrowick: no sound device; playing silently");
    }

    // The session's own network is also stored in config.ads, because that is where Route looks
    // for it. With noAds the pointer stays null and every press goes to the game.
    if (!config.ads && !config.noAds) {
        ownAds = std::make_unique<LocalAdNetwork>(device);
        config.ads = ownAds.get();
    }
    Services services;
    services.prefs = config.prefs;
    services.device = &device;
    services.application = &application;
    services.ads = config.ads;
    engine = std::make_unique<Engine>(services, scenes);
    engine->SetRenderer(renderer.get());
    if (AudioSystem* sound = engine->System<AudioSystem>()) {
        sound->SetOutput(audio.get());
    }
    return Status::Ok;
}

bool DesktopSession::Boot(std::string_view sceneName) {
    return engine->Boot(sceneName);
}

bool DesktopSession::PumpEvents() {
    const glm::ivec2 windowSize = window->WindowSize();
    const glm::ivec2 drawable = window->DrawableSize();
    // In the background the loop waits for the focus to come back rather than spinning.
    if (suspended) {
        // With a null event SDL waits without taking anything off the queue, so the event that
        // ends the wait is still there for the loop below.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // The rest of the queue is still drained; the closing shows only in the return value.
            closing = true;
            continue;
        }
        if (event.type == SDL_APP_WILLENTERBACKGROUND ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
            SetSuspended(true);
            continue;
        }
        if (event.type == SDL_APP_DIDENTERFOREGROUND ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
            SetSuspended(false);
            continue;
        }
        if (const auto sample = input->Handle(event, engine->GetInput(), windowSize, drawable)) {
            Route(*sample);
        }
    }
    device.SetScreenSize(window->DrawableSize());
    device.SetWindowSize(window->WindowSize());
    input->UpdateGamepads(engine->GetInput());
    return !closing && !application.QuitRequested();
}

void DesktopSession::SetSuspended(bool value) {
    // One switch away can arrive as both a background and a focus event; the second changes
    // nothing, so fingers are not lifted twice.
    if (value == suspended) {
        return;
    }
    suspended = value;
    // The time away is no frame the quality should learn from.
    shownStart = 0;
    if (audio) {
        audio->SetSuspended(value);
    }
    if (!value) {
        // The time away is no frame of the game's: the next one is a single frame long.
        resumed = true;
        return;
    }
    // Routed like ordinary samples, so each lift reaches whoever owned the press and frees its
    // slot.
    for (const PointerSample& lifted : input->CancelFingers()) {
        Route(lifted);
    }
    application.Log("furrowick: in the background; the game waits");
}

// A press belongs to whatever was on top when it began, the ad or the game, until it ends.
void DesktopSession::Route(const PointerSample& sample) {
    // A negative id becomes a huge unsigned number here and fails the range check too.
    const auto id = static_cast<std::size_t>(sample.pointerId);
    if (id >= pressOwners.size()) {
        return;
    }
    PressOwner& owner = pressOwners[id];
    auto* network = dynamic_cast<LocalAdNetwork*>(config.ads);
    const bool adOnTop = network && network->CurrentOverlay().showing;
    if (sample.phase == PointerPhase::Down) {
        owner = adOnTop ? PressOwner::Ad : PressOwner::Game;
    }
    // If a press starts on the game and an ad appears before it ends, its moves and its release
    // still go to the game. A sample with no press behind it, such as a hovering mouse, goes to
    // whatever is on top now.
    const PressOwner to =
        owner != PressOwner::None ? owner : (adOnTop ? PressOwner::Ad : PressOwner::Game);
    // Cleared only after the target is chosen, so that the release itself still reaches the owner.
    if (sample.phase == PointerPhase::Up) {
        owner = PressOwner::None;
    }
    if (to == PressOwner::Game) {
        engine->GetInput().PushPointer(sample);
    } else if (network) {
        AdOverlay::Consume(sample, *network, device);
    }
}

void DesktopSession::Step(float realDelta) {
    if (suspended) {
        return;
    }
    if (resumed) {
        // After 30 seconds away the game advances by 1/60 s; a delta already shorter than that is
        // kept.
        realDelta = std::min(realDelta, kResumedFrameSeconds);
        resumed = false;
    }
    stepStart = SDL_GetPerformanceCounter();
    if (QualitySettings* quality = engine->System<QualitySettings>()) {
        window->SetSwapInterval(quality->VSyncCount());
        // Zero means there is no shown frame to report. A frame begun at 0 ms and busy for 9 ms,
        // with the next begun at 16 ms, is noted as 0.009 busy out of 0.016 seconds.
        if (shownStart != 0) {
            quality->NoteFrame(shownBusy, SecondsBetween(shownStart, stepStart));
        }
    }
    // Forgotten once noted, so that a Step not followed by Present does not report the same frame
    // again.
    shownStart = 0;
    engine->Step(realDelta);
}

// The renderer is only detached, not destroyed, so drawing can resume at once. Before Open this
// does nothing.
void DesktopSession::SetDrawing(bool on) {
    if (engine) {
        engine->SetRenderer(on ? renderer.get() : nullptr);
    }
}

void DesktopSession::Present() {
    if (suspended) {
        return;
    }
    window->Swap();
    // A second Present without a Step between still swaps, but has no start to measure from.
    if (stepStart == 0) {
        return;
    }
    shownStart = stepStart;
    shownBusy = SecondsBetween(stepStart, SDL_GetPerformanceCounter());
    stepStart = 0;
}

// The ticks are unsigned, so from must not be later than to, or the difference wraps round to a
// huge one.
double DesktopSession::SecondsBetween(std::uint64_t from, std::uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double DesktopSession::FrameBudget() const {
    // As on phones, a vsync count overrides the target frame rate.
    const QualitySettings* quality = engine ? engine->System<QualitySettings>() : nullptr;
    if (!quality || quality->VSyncCount() > 0 || quality->TargetFrameRate() <= 0) {
        return 0.0;
    }
    // A target of 50 frames per second gives 0.02 seconds.
    return 1.0 / quality->TargetFrameRate();
}

std::vector<std::uint8_t> DesktopSession::ReadPixels(bool front) const {
    return window->ReadPixels(front);
}

glm::ivec2 DesktopSession::DrawableSize() const {
    return window->DrawableSize();
}

// Without front this must come before Present, as a swap leaves the back buffer's contents
// undefined.
bool DesktopSession::SaveScreenshot(const std::string& path, bool front) const {
    const glm::ivec2 size = window->DrawableSize();
    return PngWriter::Write(path, size.x, size.y, window->ReadPixels(front));
}

}  // namespace fw
