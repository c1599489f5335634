// The desktop renderer at 1280x720, medium quality: 3,000 primitive pieces and 200 UI widgets
// under Xvfb with Mesa's software rasteriser. Reports frames per second, frame time, how the
// frame splits between our code and the GL driver, start-up to the first frame and resident
// memory. Low and high quality rows show what the levels cost.

#include <epoxy/gl.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "backends/sdl/DesktopRenderer.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/VirtualDisplay.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindow{1280, 720};
constexpr int kGroups = 600;   // five pieces each: 3,000 mesh renderers
constexpr int kButtons = 100;  // a button and its label each: 200 widgets
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;

// Turns its object a little every frame, as vehicles and animals would move.
class Spinner : public Cloneable<Spinner, Behaviour> {
  public:
    void Update() override { GetTransform().Rotate({0.0f, 30.0f * GetTime().DeltaTime(), 0.0f}); }
};

void BuildField(Scene& scene) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 28.0f, -38.0f});
    camera.GetTransform().LookAt({0.0f, 0.0f, 20.0f});
    camera.AddComponent<Camera>();
    scene.CreateObject("Sun").GetTransform().SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
    scene.Find("Sun")->AddComponent<Light>();
    scene.GetEnvironment().fog = true;

    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetLocalScale({200.0f, 1.0f, 200.0f});
    ground.AddComponent<MeshRenderer>(PrimitiveMesh::Plane,
                                      Material::Make("Grass", {0.3f, 0.62f, 0.24f, 1.0f}));

    const MaterialRef body = Material::Make("Body", {0.85f, 0.2f, 0.15f, 1.0f});
    const MaterialRef wheel = Material::Make("Wheel", {0.1f, 0.1f, 0.1f, 1.0f});
    const MaterialRef hay = Material::Make("Hay", {0.93f, 0.8f, 0.35f, 1.0f});
    constexpr int kColumns = 30;
    for (int i = 0; i < kGroups; ++i) {
        GameObject& group = scene.CreateObject("Group" + std::to_string(i));
        group.GetTransform().SetLocalPosition({static_cast<float>(i % kColumns) * 2.6f - 38.0f,
                                               0.0f, static_cast<float>(i / kColumns) * 3.0f});
        group.AddComponent<Spinner>();
        group.AddComponent<MeshRenderer>(PrimitiveMesh::Box, body).castShadows = true;
        group.GetTransform().SetLocalScale({1.2f, 0.8f, 1.8f});
        const struct {
            PrimitiveMesh mesh;
            glm::vec3 position;
            const MaterialRef* material;
        } parts[] = {{PrimitiveMesh::Cylinder, {0.6f, -0.3f, 0.5f}, &wheel},
                     {PrimitiveMesh::Cylinder, {-0.6f, -0.3f, 0.5f}, &wheel},
                     {PrimitiveMesh::Sphere, {0.0f, 0.8f, -0.2f}, &hay},
                     {PrimitiveMesh::Cone, {0.0f, 0.9f, 0.4f}, &hay}};
        for (const auto& part : parts) {
            GameObject& piece = scene.CreateObject("Part", &group);
            piece.GetTransform().SetLocalPosition(part.position);
            piece.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
            piece.AddComponent<MeshRenderer>(part.mesh, *part.material);
        }
    }

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {1920.0f, 1080.0f};
    for (int i = 0; i < kButtons; ++i) {
        GameObject& button = scene.CreateObject("Button" + std::to_string(i), &canvas);
        auto& rect = button.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {20.0f + static_cast<float>(i % 20) * 94.0f,
                                 20.0f + static_cast<float>(i / 20) * 50.0f};
        rect.sizeDelta = {88.0f, 44.0f};
        button.AddComponent<Image>().color = {0.2f, 0.45f, 0.8f, 0.9f};
        button.GetComponent<Image>()->sprite = "RoundedButton";
        button.AddComponent<Button>();
        GameObject& label = scene.CreateObject("Label", &button);
        label.AddComponent<RectTransform>().Stretch();
        auto& text = label.AddComponent<Text>();
        text.text = "Field " + std::to_string(i + 1);
        text.fontSize = 20.0f;
        text.color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

long ResidentKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
        }
    }
    return 0;
}

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// How a run drives the frames: as the game loop does, with glFinish between our work and the
// driver's so the two can be told apart, or with every render stage waited for.
enum class Mode { Loop, Split, Stages };

struct Measurement {
    double frameMs = 0.0;  // mean wall time per frame
    double worstMs = 0.0;
    double gameMs = 0.0;    // events, game logic and gathering the world: our code, no GL
    double submitMs = 0.0;  // issuing the draw calls, with the driver's own share of them
    double waitMs = 0.0;    // glFinish and the swap: the driver finishing the frame
    DebugOverlay::Stages stages;
};

Measurement Measure(DesktopSession& session, Mode mode) {
    session.Renderer().SetStageSync(mode == Mode::Stages);
    Measurement m;
    for (int frame = 0; frame < kWarmUpFrames + kMeasuredFrames; ++frame) {
        const auto start = Clock::now();
        session.PumpEvents();
        session.Step(1.0f / 60.0f);
        const auto stepped = Clock::now();
        if (mode != Mode::Loop) {
            glFinish();
        }
        session.Present();
        const auto end = Clock::now();
        if (frame < kWarmUpFrames) {
            continue;
        }
        const DebugOverlay::Stages& s = session.Renderer().LastCounters().stages;
        const double drawing = s.world + s.ui + s.resolve;
        m.frameMs += Millis(end - start);
        m.worstMs = std::max(m.worstMs, Millis(end - start));
        m.gameMs += Millis(stepped - start) - drawing;
        m.submitMs += drawing;
        m.waitMs += Millis(end - stepped);
        m.stages.collect += s.collect;
        m.stages.world += s.world;
        m.stages.ui += s.ui;
        m.stages.resolve += s.resolve;
    }
    for (double* total : {&m.frameMs, &m.gameMs, &m.submitMs, &m.waitMs, &m.stages.collect,
                          &m.stages.world, &m.stages.ui, &m.stages.resolve}) {
        *total /= kMeasuredFrames;
    }
    session.Renderer().SetStageSync(false);
    return m;
}

void Report(DesktopSession& session, const char* level) {
    const Measurement loop = Measure(session, Mode::Loop);
    const auto& counters = session.Renderer().LastCounters();
    std::printf(
        "%-6s %5.1f fps, %5.2f ms a frame (worst %5.2f) as the game loop runs; %zu pieces "
        "drawn, MSAA %dx, shadows %s\n",
        level, 1000.0 / loop.frameMs, loop.frameMs, loop.worstMs, counters.instances,
        counters.msaaSamples, counters.shadows ? "on" : "off");
    const Measurement split = Measure(session, Mode::Split);
    std::printf(
        "       with glFinish: %5.2f ms a frame = our code %4.2f ms (%4.1f%%) + draw calls "
        "%5.2f ms + GL finish and swap %5.2f ms\n",
        split.frameMs, split.gameMs, 100.0 * split.gameMs / split.frameMs, split.submitMs,
        split.waitMs);
    const Measurement stages = Measure(session, Mode::Stages);
    std::printf(
        "       each stage waited for: gather %4.2f ms, world %5.2f ms, UI %4.2f ms, MSAA "
        "resolve %4.2f ms\n",
        stages.stages.collect, stages.stages.world, stages.stages.ui, stages.stages.resolve);
}

int Run() {
    VirtualDisplay display;
    if (!VirtualDisplay::Available()) {
        std::printf("RenderBench: Xvfb is not installed; nothing measured\n");
        return 0;
    }
    if (!display.Start({1920, 1080})) {
        std::fprintf(stderr, "RenderBench: %s\n", display.Error().c_str());
        return 1;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    SceneRegistry scenes;
    scenes.Register("field", BuildField);
    MemoryPreferenceStore prefs;
    DesktopSession::Config config;
    config.windowSize = kWindow;
    config.prefs = &prefs;

    const auto launch = Clock::now();
    DesktopSession session(scenes, config);
    if (session.Open("field") != DesktopSession::Status::Ok) {
        std::fprintf(stderr, "RenderBench: %s\n", session.Error().c_str());
        return 1;
    }
    QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
    quality.SetQualityLevel(QualitySettings::Medium);
    quality.SetVSyncCount(0);
    quality.SetTargetFrameRate(0);
    session.PumpEvents();
    session.Step(1.0f / 60.0f);
    glFinish();
    session.Present();
    const double startupMs = Millis(Clock::now() - launch);

    std::printf("RenderBench: %dx%d, %d mesh renderers, %d UI widgets, %s\n", kWindow.x, kWindow.y,
                kGroups * 5, kButtons * 2, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("start-up to first frame: %.1f ms\n", startupMs);
    Report(session, "Medium");
    const long rss = ResidentKilobytes("VmRSS:");
    const long anonymous = ResidentKilobytes("RssAnon:");
    const long files = ResidentKilobytes("RssFile:") + ResidentKilobytes("RssShmem:");
    for (const int level : {QualitySettings::Low, QualitySettings::High}) {
        quality.SetQualityLevel(level);
        Report(session, QualitySettings::kNames[static_cast<std::size_t>(level)].data());
    }
    // File-backed pages are mostly the GL driver's code (libLLVM for llvmpipe), shared with
    // every other GL program; the anonymous ones are this process's own.
    std::printf(
        "resident memory after the medium run: %.1f MB (%.1f MB anonymous, %.1f MB mapped files), "
        "peak %.1f MB\n",
        static_cast<double>(rss) / 1024.0, static_cast<double>(anonymous) / 1024.0,
        static_cast<double>(files) / 1024.0,
        static_cast<double>(ResidentKilobytes("VmHWM:")) / 1024.0);
    return 0;
}

}  // namespace
}  // namespace fw

int main() {
    return fw::Run();
}
