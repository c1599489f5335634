// The desktop renderer at 1280x720, medium quality: 3,000 primitive pieces and 200 UI widgets
// under Xvfb with Mesa's software rasteriser. Reports frames per second, frame time, how the
// frame splits between our code and the GL driver, start-up to the first frame and resident
// memory. Low and high quality rows show what the levels cost.
//
// Before that, the game's own start: each run a fresh process of this program, timed from its
// launch to its first frame on screen, beside a process that only opens an SDL + OpenGL window
// and clears it, as the yardstick; and the game's resident memory at medium quality a few
// seconds into the main menu and into play.

#include <epoxy/gl.h>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "SoftwareDisplay.h"
#include "backends/sdl/DesktopRenderer.h"
#include "backends/sdl/DesktopRunner.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/GlProgram.h"
#include "backends/sdl/VirtualDisplay.h"
#include "frontend/ApplyQuality.h"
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
#include "scenes/GameplayScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SceneCatalog.h"
#include "scenes/StartScene.h"
#include "sound/CueClips.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindow{1280, 720};
constexpr int kGroups = 600;   // five pieces each: 3,000 mesh renderers
constexpr int kButtons = 100;  // a button and its label each: 200 widgets
constexpr int kWarmUpFrames = 30;
constexpr int kMeasuredFrames = 300;
constexpr int kStartRuns = 9;
// About three seconds of play at 60 frames a second: the scene has settled, the music plays.
constexpr int kSettledFrames = 180;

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

// What one started process does, and then tells its parent through the pipe it was handed.
enum class Child { Clear, FirstFrame, SecondFrame, Resident };

// The yardstick: an SDL window with an OpenGL 3.3 context, cleared once and shown.
bool ClearOnce() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("clear", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWindow.x, kWindow.y, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        return false;
    }
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    return true;
}

// Tells the parent, through the pipe it handed over, this process's resident and peak memory.
bool Tell(int pipe) {
    const std::string said = std::to_string(ResidentKilobytes("VmRSS:")) + " " +
                             std::to_string(ResidentKilobytes("VmHWM:"));
    return write(pipe, said.data(), said.size()) >= 0;
}

// The game as the program starts it: the sounds made alongside, the display measured, the scene
// booted in a 1280x720 window; then frames, and medium quality fixed for the resident figure.
// It tells the parent while the game still runs, as a player sees it: closing the window and
// the last of the sounds being made are no part of the start.
bool PlayGame(const std::string& scene, int frames, bool medium, int pipe) {
    const std::jthread sounds = CueClips::MakeInBackground();
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    DesktopRunner::DisplaySize();
    MemoryPreferenceStore prefs;
    if (medium) {
        prefs.SetInt(ApplyQuality::kFixedQualityKey, QualitySettings::Medium);
    }
    DesktopSession::Config config;
    config.windowSize = kWindow;
    config.prefs = &prefs;
    DesktopSession session(scenes, config);
    if (session.Open(scene) != DesktopSession::Status::Ok) {
        std::fprintf(stderr, "RenderBench: %s\n", session.Error().c_str());
        return false;
    }
    for (int frame = 0; frame < frames; ++frame) {
        session.PumpEvents();
        session.Step(static_cast<float>(DesktopRunner::kFirstFrameSeconds));
        session.Present();
        // As the game's loop does once its first picture is up.
        if (frame == 0 && frames > 1) {
            GlProgram::BuildWaiting();
        }
    }
    glFinish();
    return Tell(pipe);
}

int RunChild(Child child, const std::string& scene, int pipe) {
    const int frames = child == Child::Resident      ? kSettledFrames
                       : child == Child::SecondFrame ? 2
                                                     : 1;
    const bool ran = child == Child::Clear
                         ? ClearOnce() && Tell(pipe)
                         : PlayGame(scene, frames, child == Child::Resident, pipe);
    return ran ? 0 : 1;
}

struct Started {
    double ms = 0.0;  // from the launch to the first word through the pipe
    double residentMb = 0.0;
    double peakMb = 0.0;
};

std::optional<Started> Start(const char* kind, const std::string& scene) {
    int ends[2];
    if (pipe(ends) != 0) {
        return std::nullopt;
    }
    const std::string fd = std::to_string(ends[1]);
    std::string self = "/proc/self/exe";
    std::vector<std::string> args{"bench_RenderBench", "--child", kind, scene, fd};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // What the game says as it runs (ads asked for and the like) is not for the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_WRONLY, 0);
    }
    const auto launch = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    close(ends[1]);
    std::string said;
    char buffer[64];
    std::optional<Started> started;
    for (ssize_t got = 0; !failed && (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        if (said.empty()) {
            started = Started{Millis(Clock::now() - launch)};
        }
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    if (!failed) {
        waitpid(pid, &status, 0);
    }
    if (!started || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    long rss = 0;
    long peak = 0;
    std::sscanf(said.c_str(), "%ld %ld", &rss, &peak);
    started->residentMb = static_cast<double>(rss) / 1024.0;
    started->peakMb = static_cast<double>(peak) / 1024.0;
    return started;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Each kind started in turn, so all of them meet the same machine as its load comes and goes.
bool ReportStart() {
    struct Row {
        const char* label;
        const char* kind;
        std::string scene;
        std::vector<double> ms;
    };
    std::vector<Row> rows{
        {"clear-only SDL + OpenGL window", "clear", "-", {}},
        {"the game's first screen", "first-frame", StartScene::kName, {}},
        {"the main menu", "first-frame", MainMenuScene::kName, {}},
        // Its antialiasing comes with the second frame, and the programs the first did not
        // need are built before it.
        {"the main menu's second frame", "second-frame", MainMenuScene::kName, {}}};
    for (int run = 0; run < kStartRuns; ++run) {
        for (Row& row : rows) {
            const std::optional<Started> started = Start(row.kind, row.scene);
            if (!started) {
                std::fprintf(stderr, "RenderBench: %s did not start\n", row.label);
                return false;
            }
            row.ms.push_back(started->ms);
        }
    }
    std::printf("start-up to the first frame, a fresh process each, median of %d runs:\n",
                kStartRuns);
    const double yardstick = Median(rows.front().ms);
    for (const Row& row : rows) {
        const auto [low, high] = std::minmax_element(row.ms.begin(), row.ms.end());
        std::printf("  %-32s %6.1f ms (%6.1f to %6.1f), %5.2fx the clear-only window\n", row.label,
                    Median(row.ms), *low, *high, Median(row.ms) / yardstick);
    }
    for (const std::string scene : {MainMenuScene::kName, GameplayScene::kName}) {
        const std::optional<Started> settled = Start("resident", scene);
        if (!settled) {
            std::fprintf(stderr, "RenderBench: %s did not run\n", scene.c_str());
            return false;
        }
        std::printf("  %s at medium quality, %d frames in: resident %.1f MB, peak %.1f MB\n",
                    scene.c_str(), kSettledFrames, settled->residentMb, settled->peakMb);
    }
    return true;
}

int Run() {
    VirtualDisplay display;
    if (const auto status = StartSoftwareDisplay(display, "RenderBench", {1920, 1080})) {
        return *status;
    }
    if (!ReportStart()) {
        return 1;
    }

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

int main(int argc, char** argv) {
    // A started process: what to do, the scene, and the pipe to answer through.
    if (argc == 5 && std::string(argv[1]) == "--child") {
        const std::string kind = argv[2];
        const fw::Child child = kind == "clear"          ? fw::Child::Clear
                                : kind == "first-frame"  ? fw::Child::FirstFrame
                                : kind == "second-frame" ? fw::Child::SecondFrame
                                                         : fw::Child::Resident;
        return fw::RunChild(child, argv[3], std::atoi(argv[4]));
    }
    return fw::Run();
}
