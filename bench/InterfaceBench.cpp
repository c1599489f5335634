// What the interface costs a frame in a window with Mesa's software rasteriser: the play's HUD,
// the main menu and the hub, each at 1280x720 and at 2400x1080 with a notch on the left. In one
// window and in short bursts taken in turn, so that all three meet the same machine: a loop
// that only clears and swaps (the yardstick), the same loop drawing the scene's canvases as
// they stand, and the whole frame with the world at Low. The interface's cost is what it adds to
// the clear-only loop's median frame; "plain" is the same drawn without the sprite batch's
// shortcuts: rounded corners as their triangles, not squares of the atlas, and every shape
// blended through the atlas, opaque ones too. Beside it, what one interface frame asks of
// the GL: draw calls, vertices, the screens of pixels it blends and the atlas texels it uploads.

#include <epoxy/gl.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "SoftwareDisplay.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "backends/sdl/UiRenderer.h"
#include "backends/sdl/VirtualDisplay.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

struct Screen {
    glm::ivec2 size;
    glm::vec4 safeInsets;
};
const Screen kScreens[] = {{{1280, 720}, glm::vec4(0.0f)},
                           {{2400, 1080}, glm::vec4(120.0f, 0.0f, 0.0f, 0.0f)}};
struct Place {
    const char* name;
    const char* scene;
};
const Place kPlaces[] = {
    {"play HUD", "gameplay"}, {"main menu", "mainmenu"}, {"hub", "VehicleSelection"}};
// A player past the first-time hints, with a wallet to show, in the middle of the campaign.
const char* const kHintsSeen[] = {
    "StartBoarding",    "StoreBoarding",    "CoinsBoarding", "MissionsBoarding",  "LevelsBoarding",
    "JoystickBoarding", "ControlsBoarding", "FieldBoarding", "HarvesterBoarding", "FuelBoarding"};
constexpr int kMission = 3;
constexpr int kLevel = 1;
constexpr int kCoins = 50000;
constexpr int kXp = 5000;
constexpr float kStep = 1.0f / 60.0f;
// Panels have slid in and amounts have counted up.
constexpr int kSettleFrames = 150;
constexpr double kWarmUpSeconds = 0.5;
constexpr double kMeasuredSeconds = 3.0;
constexpr double kBurstSeconds = 0.2;
constexpr double kClearBurstSeconds = 0.1;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Samples {
    std::vector<double> ms;
    double seconds = 0.0;

    double Median() {
        if (ms.empty()) {
            return 0.0;
        }
        std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2),
                         ms.end());
        return ms[ms.size() / 2];
    }
    double Fps() const { return seconds > 0.0 ? static_cast<double>(ms.size()) / seconds : 0.0; }
};

template <typename Frame>
void Sample(double seconds, Samples& into, Frame&& frame) {
    const auto begin = Clock::now();
    while (Seconds(Clock::now() - begin) < seconds) {
        const auto start = Clock::now();
        frame();
        const double took = Seconds(Clock::now() - start);
        into.ms.push_back(took * 1000.0);
        into.seconds += took;
    }
}

// The canvases drawn by a painter of their own, as the desktop renderer draws them over the
// world, into a window that has only been cleared.
class InterfaceOnly {
  public:
    InterfaceOnly() : text(atlas, sprites), ui(sprites, text) {
        loaded = atlas.Load(GlyphAtlas::kBodyFont, GlyphAtlas::kDisplayFont) ||
                 atlas.Load(GlyphAtlas::kRegularFont, GlyphAtlas::kBoldFont);
    }
    bool Loaded() const { return loaded; }

    // With a picture path, the frame is saved there before it is shown.
    bool Frame(DesktopSession& session, bool withInterface, const std::string& picture = "") {
        const glm::ivec2 screen = session.DrawableSize();
        session.PumpEvents();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen.x, screen.y);
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (withInterface) {
            sprites.Begin(screen, atlas);
            ui.Draw(session.GetEngine(), screen);
            sprites.End();
        }
        const bool saved = picture.empty() || session.SaveScreenshot(picture);
        session.Present();
        return saved;
    }
    void SetShortcuts(bool on) { sprites.SetShortcuts(on); }
    const SpriteBatch::Counts& Counts() const { return sprites.FrameCounts(); }
    std::size_t UploadedTexels() const { return atlas.UploadedTexels(); }

  private:
    GlyphAtlas atlas;
    SpriteBatch sprites;
    TextPainter text;
    UiRenderer ui;
    bool loaded = false;
};

void WholeFrame(DesktopSession& session) {
    session.PumpEvents();
    session.Step(kStep);
    session.Present();
}

std::string SizeName(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

bool Measure(DesktopSession& session, const Screen& screen, const Place& place,
             const std::string& pictures) {
    if (!session.Boot(place.scene)) {
        return false;
    }
    // The world at one fixed level, so that neither the pictures nor the whole frames depend on
    // how busy the machine was while they settled.
    if (QualitySettings* quality = session.GetEngine().System<QualitySettings>()) {
        quality->SetQualityLevel(QualitySettings::Low);
        quality->SetAdaptive(false);
    }
    for (int i = 0; i < kSettleFrames; ++i) {
        WholeFrame(session);
    }
    InterfaceOnly painter;
    if (!painter.Loaded()) {
        return false;
    }
    if (!pictures.empty()) {
        // The settled frame, stepped as every run steps it, and the interface alone over the
        // clear colour, which depends on nothing but the canvases, to compare pixel for pixel.
        const std::string name = pictures + "/" + place.scene + "-" + SizeName(screen.size);
        session.PumpEvents();
        session.Step(kStep);
        const bool saved = session.SaveScreenshot(name + ".png");
        session.Present();
        return saved && painter.Frame(session, true, name + "-ui.png");
    }
    Samples warmUp;
    Sample(kWarmUpSeconds, warmUp, [&] { painter.Frame(session, true); });
    Samples clear;
    Samples interface;
    Samples triangles;
    Samples whole;
    std::size_t texels = 0;
    while (interface.seconds < kMeasuredSeconds) {
        Sample(kClearBurstSeconds, clear, [&] { painter.Frame(session, false); });
        const std::size_t texelsBefore = painter.UploadedTexels();
        Sample(kBurstSeconds, interface, [&] { painter.Frame(session, true); });
        texels += painter.UploadedTexels() - texelsBefore;
        // Drawn as before the shortcuts, for their worth in the same run.
        painter.SetShortcuts(false);
        Sample(kBurstSeconds, triangles, [&] { painter.Frame(session, true); });
        painter.SetShortcuts(true);
        Sample(kBurstSeconds, whole, [&] { WholeFrame(session); });
    }
    const double texelsPerFrame =
        static_cast<double>(texels) / static_cast<double>(interface.ms.size());
    painter.Frame(session, true);
    const SpriteBatch::Counts& counts = painter.Counts();
    const double screenPixels = static_cast<double>(screen.size.x) * screen.size.y;
    const double clearMs = clear.Median();
    const double interfaceMs = interface.Median();
    std::printf("%-10s %-10s %7.1f %7.1f %6.3f %7.2fms %7.2fms %7.2fms %6zu %7zu %7.2f %8.0f\n",
                place.name, SizeName(screen.size).c_str(), clear.Fps(), interface.Fps(),
                interface.Fps() / clear.Fps(), interfaceMs - clearMs, triangles.Median() - clearMs,
                whole.Median(), counts.draws, counts.vertices, counts.coveredPixels / screenPixels,
                texelsPerFrame);
    return true;
}

constexpr std::string_view kPicturesOption = "--pictures=";

// Words on the command line (scene names, window sizes) pick the rows that match them all;
// --pictures=FOLDER saves each place's settled frame there instead of timing it.
bool Chosen(int argc, char** argv, const std::string& scene, const std::string& window) {
    return std::all_of(argv + 1, argv + argc, [&](std::string_view word) {
        return word == scene || word == window ||
               word.substr(0, kPicturesOption.size()) == kPicturesOption;
    });
}

std::string PicturesFolder(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word.substr(0, kPicturesOption.size()) == kPicturesOption) {
            return std::string(word.substr(kPicturesOption.size()));
        }
    }
    return "";
}

int Run(int argc, char** argv) {
    VirtualDisplay display;
    if (const auto status = StartSoftwareDisplay(display, "InterfaceBench", {2400, 1080})) {
        return *status;
    }

    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    std::printf("InterfaceBench: %u cores; medians of frames taken in turn with the clear loop\n",
                std::thread::hardware_concurrency());
    std::printf("%-10s %-10s %7s %7s %6s %9s %9s %9s %6s %7s %7s %8s\n", "place", "window", "clear",
                "ui", "ratio", "ui cost", "plain", "whole", "draws", "verts", "screens", "texels");
    for (const Screen& screen : kScreens) {
        for (const Place& place : kPlaces) {
            if (!Chosen(argc, argv, place.scene, SizeName(screen.size))) {
                continue;
            }
            MemoryPreferenceStore prefs;
            prefs.SetInt("Mission", kMission);
            prefs.SetInt("Level", kLevel);
            prefs.SetInt("TotalCoins", kCoins);
            prefs.SetInt("TotalXP", kXp);
            for (const char* hint : kHintsSeen) {
                prefs.SetInt(hint, 1);
            }
            DesktopSession::Config config;
            config.windowSize = screen.size;
            config.safeInsets = screen.safeInsets;
            config.prefs = &prefs;
            config.noAds = true;
            DesktopSession session(scenes, config);
            if (session.Open() != DesktopSession::Status::Ok) {
                std::fprintf(stderr, "InterfaceBench: %s\n", session.Error().c_str());
                return 1;
            }
            if (!Measure(session, screen, place, PicturesFolder(argc, argv))) {
                std::fprintf(stderr, "InterfaceBench: %s did not start\n", place.scene);
                return 1;
            }
        }
    }
    return 0;
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    return fw::Run(argc, argv);
}
