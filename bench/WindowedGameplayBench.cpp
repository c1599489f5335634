// The "gameplay" scene in play in a 1280x720 window, the tractor driving up and down the
// track, at each quality level as fast as it goes, and as the game plays it: paced to its
// target frame rate, fixed at High as it used to and adapting from it. Between the bursts of
// each unpaced row, in the same window, a loop that only clears and swaps: the most any frame
// can do on this machine, the yardstick for the ratio; Medium once more with every particle
// effect flying in turn with none, for what the effects cost. Then the same again with a busy
// thread on every core, as when the phone is doing something else. Prints tables to compare with
// the last run. With --adaptive-loaded N, only the adaptive row on the loaded machine, N times:
// how reliably it holds its target; then once with the load coming and going.

#include <epoxy/gl.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SoftwareDisplay.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/FramePacer.h"
#include "backends/sdl/VirtualDisplay.h"
#include "gameplay/GameController.h"
#include "gameplay/MachineEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/vehicle/VehicleController.h"
#include "play/Autopilot.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kWindow{1280, 720};
// The middle mission of the campaign, its ploughing level in play.
constexpr int kMission = 3;
constexpr int kLevel = 1;
constexpr double kWarmUpSeconds = 1.5;
constexpr double kMeasuredSeconds = 4.0;
// Bursts short enough that the machine's load is the same for the game and the yardstick.
constexpr double kGameBurstSeconds = 0.25;
constexpr double kClearBurstSeconds = 0.1;
// Longer than any particle lives, so a burst without effects has none left in the air.
constexpr double kEffectSettleSeconds = 1.1;
constexpr double kEffectBurstSeconds = 0.5;
// The paced row first lets the game settle on its own, as a player's first seconds would.
constexpr double kPacedSettleSeconds = 10.0;
constexpr double kPacedMeasuredSeconds = 8.0;
// Load on, then off, span after span.
constexpr double kLoadSpanSeconds = 10.0;
constexpr int kLoadSpans = 8;
// What a fresh install plays at on this machine: the memory rule's level and the menu's
// default frame rate, fixed as the game used to play it, and adapted from there.
constexpr int kPlayedLevel = QualitySettings::High;
constexpr int kPlayedFrameRate = 40;
constexpr double kSlowFrameMs = 33.0;
// A player past the first-time hints, which would stop the play.
const char* const kHintsSeen[] = {
    "StartBoarding",    "StoreBoarding",    "CoinsBoarding", "MissionsBoarding",  "LevelsBoarding",
    "JoystickBoarding", "ControlsBoarding", "FieldBoarding", "HarvesterBoarding", "FuelBoarding"};
constexpr float kLongestStep = 0.1f;
// Up and down the track between the yard and the fields, clear of the buildings.
const glm::vec3 kTrackEnds[] = {{0.0f, 0.0f, 12.0f}, {0.0f, 0.0f, 38.0f}};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Stats {
    double fps = 0.0;
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    int slowFrames = 0;
    int frames = 0;
};

// Frame times, and the seconds they add up to.
struct Samples {
    std::vector<double> ms;
    double seconds = 0.0;
};

Stats Summarise(Samples samples) {
    Stats s;
    std::vector<double>& frameMs = samples.ms;
    if (frameMs.empty()) {
        return s;
    }
    std::sort(frameMs.begin(), frameMs.end());
    const auto at = [&](double q) {
        return frameMs[std::min(frameMs.size() - 1,
                                static_cast<std::size_t>(q * static_cast<double>(frameMs.size())))];
    };
    s.frames = static_cast<int>(frameMs.size());
    s.fps = static_cast<double>(frameMs.size()) / samples.seconds;
    s.medianMs = at(0.5);
    s.p95Ms = at(0.95);
    s.p99Ms = at(0.99);
    s.slowFrames = static_cast<int>(
        std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > kSlowFrameMs; }));
    return s;
}

// Runs `frame` for a number of seconds, timing each one from its start to its end.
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

void ClearFrame(DesktopSession& session) {
    session.PumpEvents();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow.x, kWindow.y);
    glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    session.Present();
}

class Play {
  public:
    explicit Play(DesktopSession& session) : session(session) {}

    // Boots the level afresh, so that every row drives the same stretch of the level.
    bool Start(int level, int frameRate, bool adaptive = false) {
        if (!session.Boot("gameplay")) {
            return false;
        }
        // The first frame sets the quality up as the game does; the row's own comes after it.
        session.PumpEvents();
        session.Step(1.0f / 60.0f);
        session.Present();
        QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
        quality.SetQualityLevel(level);
        quality.SetAdaptive(adaptive);
        quality.SetVSyncCount(0);
        quality.SetTargetFrameRate(frameRate);
        if (!GameController::instance || !GameController::instance->realTractor) {
            return false;
        }
        auto* tractor = GameController::instance->realTractor->GetComponent<VehicleController>();
        autopilot = std::make_unique<Autopilot>(*tractor);
        leg = 1;
        autopilot->DriveTo(kTrackEnds[leg]);
        return true;
    }

    // Every machine's effect, the dust and the sparkles flying at once, at their caps: more
    // than any play shows together, the most the effects can cost.
    void FlyEveryEffect(bool flying) {
        for (const auto& object : session.GetEngine().ActiveScene().Objects()) {
            if (auto* effect = object->GetComponent<MachineEffect>()) {
                effect->working = [flying] { return flying; };
            }
        }
    }

    // One frame of play, as long as the one before it (or a 60th of a second at first).
    void Frame() {
        const auto start = Clock::now();
        if (autopilot->Arrived()) {
            leg = 1 - leg;
            autopilot->DriveTo(kTrackEnds[leg]);
        }
        autopilot->Steer();
        session.PumpEvents();
        session.Step(std::min(static_cast<float>(lastFrame), kLongestStep));
        session.Present();
        // Paced as the game's own loop paces itself.
        if (const double budget = session.FrameBudget(); budget > 0.0) {
            pacer.Pace(budget);
        }
        lastFrame = Seconds(Clock::now() - start);
    }

  private:
    DesktopSession& session;
    std::unique_ptr<Autopilot> autopilot;
    std::size_t leg = 1;
    FramePacer pacer;
    double lastFrame = 1.0 / 60.0;
};

// Gameplay in short bursts with clear-only bursts between them, so that both meet the same
// machine, however its load comes and goes: the game's frames and the clear loop's.
std::pair<Stats, Stats> Interleaved(DesktopSession& session, Play& play) {
    Samples warmUp;
    Sample(kWarmUpSeconds, warmUp, [&] { play.Frame(); });
    Samples game;
    Samples clear;
    while (game.seconds < kMeasuredSeconds) {
        Sample(kGameBurstSeconds, game, [&] { play.Frame(); });
        Sample(kClearBurstSeconds, clear, [&] { ClearFrame(session); });
    }
    return {Summarise(std::move(game)), Summarise(std::move(clear))};
}

// The same play with every effect flying and with none, in bursts taken in turn so that both
// meet the same machine; each burst waits for the last one's particles to land first.
std::pair<Stats, Stats> EffectsOnAndOff(Play& play) {
    Samples settle;
    Samples flying;
    Samples still;
    while (flying.seconds < kMeasuredSeconds) {
        for (const bool on : {true, false}) {
            play.FlyEveryEffect(on);
            Sample(kEffectSettleSeconds, settle, [&] { play.Frame(); });
            Sample(kEffectBurstSeconds, on ? flying : still, [&] { play.Frame(); });
        }
    }
    return {Summarise(std::move(flying)), Summarise(std::move(still))};
}

// Paced play for a while, then its frames start to start, as the player sees them, and how
// many times adaptive quality changed its step while they were measured.
struct PacedPlay {
    Stats stats;
    int moves = 0;
};

PacedPlay Paced(Play& play, const QualitySettings& quality) {
    Samples settle;
    Sample(kPacedSettleSeconds, settle, [&] { play.Frame(); });
    Samples paced;
    PacedPlay result;
    Sample(kPacedMeasuredSeconds, paced, [&] {
        const int before = quality.SavingsInForce();
        play.Frame();
        result.moves += quality.SavingsInForce() != before ? 1 : 0;
    });
    result.stats = Summarise(std::move(paced));
    return result;
}

void PrintHeader(const char* title) {
    std::printf("\n%s\n", title);
    std::printf("%-22s %7s %8s %8s %8s %7s %8s %8s\n", "row", "fps", "median", "p95", "p99",
                ">33ms", "clear", "ratio");
}

void PrintRow(const char* name, const Stats& s, const Stats* clear, const char* note) {
    std::printf("%-22s %7.1f %6.2fms %6.2fms %6.2fms %7d", name, s.fps, s.medianMs, s.p95Ms,
                s.p99Ms, s.slowFrames);
    if (clear) {
        std::printf(" %8.1f %8.3f %s\n", clear->fps, s.fps / clear->fps, note);
    } else {
        std::printf(" %8s %8s %s\n", "-", "-", note);
    }
}

// The level the game starts at, paced to its target, fixed or adapting from there.
bool PacedRow(DesktopSession& session, Play& play, bool adaptive) {
    if (!play.Start(kPlayedLevel, kPlayedFrameRate, adaptive)) {
        return false;
    }
    const QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
    const auto [s, moves] = Paced(play, quality);
    char note[128];
    std::snprintf(note, sizeof note,
                  "%.0f%% of its %d fps target; ended at step %d of %d, %d moves measured",
                  100.0 * s.fps / kPlayedFrameRate, kPlayedFrameRate, quality.SavingsInForce(),
                  static_cast<int>(quality.Savings().size()), moves);
    PrintRow(adaptive ? "adaptive from High" : "High fixed, paced", s, nullptr, note);
    return true;
}

bool RunTable(DesktopSession& session, const char* title) {
    PrintHeader(title);
    Play play(session);
    for (const int level : {QualitySettings::Low, QualitySettings::Medium, QualitySettings::High}) {
        if (!play.Start(level, 0)) {
            return false;
        }
        const auto [game, clear] = Interleaved(session, play);
        PrintRow(QualitySettings::kNames[static_cast<std::size_t>(level)].data(), game, &clear, "");
    }
    // Medium again, every effect flying in turn with none: the effects' cost.
    if (!play.Start(QualitySettings::Medium, 0)) {
        return false;
    }
    const auto [flying, still] = EffectsOnAndOff(play);
    char note[64];
    std::snprintf(note, sizeof note, "%.3f of the frames without", flying.fps / still.fps);
    PrintRow("Medium, no effects", still, nullptr, "");
    PrintRow("Medium, all effects", flying, nullptr, note);
    for (const bool adaptive : {false, true}) {
        if (!PacedRow(session, play, adaptive)) {
            return false;
        }
    }
    return true;
}

// One spinning thread per core until stopped.
class BusyMachine {
  public:
    BusyMachine() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            threads.emplace_back([this] {
                volatile unsigned long spins = 0;
                while (!stop.load(std::memory_order_relaxed)) {
                    spins = spins + 1;
                }
            });
        }
    }
    ~BusyMachine() {
        stop = true;
        for (std::thread& t : threads) {
            t.join();
        }
    }
    BusyMachine(const BusyMachine&) = delete;
    BusyMachine& operator=(const BusyMachine&) = delete;
    std::size_t Threads() const { return threads.size(); }

  private:
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
};

// Adaptive play while a busy thread on every core comes and goes: how often the quality moves
// and how much of its target it holds when each try at a step above meets the load again.
bool LoadComingAndGoing(Play& play, const QualitySettings& quality) {
    if (!play.Start(kPlayedLevel, kPlayedFrameRate, true)) {
        return false;
    }
    Samples frames;
    int moves = 0;
    int ups = 0;
    for (int span = 0; span < kLoadSpans; ++span) {
        std::optional<BusyMachine> busy;
        if (span % 2 == 0) {
            busy.emplace();
        }
        Sample(kLoadSpanSeconds, frames, [&] {
            const int before = quality.SavingsInForce();
            play.Frame();
            moves += quality.SavingsInForce() != before ? 1 : 0;
            ups += quality.SavingsInForce() < before ? 1 : 0;
        });
    }
    const Stats s = Summarise(std::move(frames));
    char note[128];
    std::snprintf(note, sizeof note, "%.0f%% of its %d fps target; %d moves, %d of them up",
                  100.0 * s.fps / kPlayedFrameRate, kPlayedFrameRate, moves, ups);
    std::printf("\nload on and off, %.0f s each, %d spans\n", kLoadSpanSeconds, kLoadSpans);
    PrintRow("adaptive from High", s, nullptr, note);
    return true;
}

// Only the adaptive row on the loaded machine, that many times: how reliably it holds; then
// once with the load coming and going.
bool RunAdaptiveLoaded(DesktopSession& session, int runs) {
    Play play(session);
    {
        BusyMachine busy;
        char title[96];
        std::snprintf(title, sizeof title, "adaptive from High, loaded machine (%zu busy threads)",
                      busy.Threads());
        PrintHeader(title);
        for (int run = 0; run < runs; ++run) {
            if (!PacedRow(session, play, true)) {
                return false;
            }
        }
    }
    return LoadComingAndGoing(play, *session.GetEngine().System<QualitySettings>());
}

int Run(int adaptiveRuns) {
    VirtualDisplay display;
    if (const auto status = StartSoftwareDisplay(display, "WindowedGameplayBench", {1920, 1080})) {
        return *status;
    }

    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    MemoryPreferenceStore prefs;
    prefs.SetInt("Mission", kMission);
    prefs.SetInt("Level", kLevel);
    for (const char* hint : kHintsSeen) {
        prefs.SetInt(hint, 1);
    }
    DesktopSession::Config config;
    config.windowSize = kWindow;
    config.prefs = &prefs;
    config.noAds = true;
    DesktopSession session(scenes, config);
    if (session.Open() != DesktopSession::Status::Ok) {
        std::fprintf(stderr, "WindowedGameplayBench: %s\n", session.Error().c_str());
        return 1;
    }
    std::printf("WindowedGameplayBench: gameplay mission %d level %d, %dx%d, %s, %u cores\n",
                kMission, kLevel, kWindow.x, kWindow.y,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                std::thread::hardware_concurrency());
    if (adaptiveRuns > 0) {
        return RunAdaptiveLoaded(session, adaptiveRuns) ? 0 : 1;
    }
    if (!RunTable(session, "quiet machine")) {
        std::fprintf(stderr, "WindowedGameplayBench: the gameplay scene did not start\n");
        return 1;
    }
    BusyMachine busy;
    char title[64];
    std::snprintf(title, sizeof title, "loaded machine (%zu busy threads)", busy.Threads());
    return RunTable(session, title) ? 0 : 1;
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
    const bool adaptiveOnly = argc == 3 && std::string(argv[1]) == "--adaptive-loaded";
    return fw::Run(adaptiveOnly ? std::max(1, std::atoi(argv[2])) : 0);
}
