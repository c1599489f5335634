/*
 * Runs the mode the command line asks for and turns its outcome into the exit code. Run parses the
 * flags, answers --help and --phone list at once, then goes to RunHeadless or RunDesktop, which
 * branch on to autoplay, the layout check, the monkey or a plain scene. Names, screen and store
 * are checked before a game is built on them, and a refusal goes through Fail. Results go to
 * stdout, complaints to stderr. The windowed half is built only with FURROWICK_HAS_DESKTOP.
 */
#include "app/Program.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backends/headless/HeadlessDevice.h"
#include "frontend/ApplyQuality.h"
#include "platform/core/SceneRegistry.h"
#include "platform/device/PhoneProfile.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStorePath.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "play/AutoplayBot.h"
#include "play/AutoplayProgress.h"
#include "play/GalleryMoment.h"
#include "play/HeadlessGame.h"
#include "play/LayoutCheck.h"
#include "play/Monkey.h"
#include "play/PlayLedger.h"
#include "play/PlayedGame.h"
#include "scenes/SceneCatalog.h"
#include "scenes/StartScene.h"
#include "sound/CueClips.h"

#ifdef FURROWICK_HAS_DESKTOP
#include "app/WindowedGame.h"
#include "backends/sdl/DesktopRunner.h"
#endif

namespace fw {

namespace {

// A string_view need not end in a zero byte, so its length goes along as the precision, which
// printf wants as an int.
void Say(std::string_view line) {
    std::fprintf(stderr, "furrowick: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// The bot plays on from the store's progress, a line per play on stdout (a bar on a terminal),
// until the campaign is complete, the game ends under it, or it stalls; with a moment named, it
// stops there instead, and not reaching it is a failure.
int PlayCampaign(PlayedGame& game, const std::string& until = {}) {
    AutoplayProgress progress(stdout, isatty(STDOUT_FILENO) == 1);
    // The bot's callback refers to progress, so progress is declared first and outlives the bot.
    AutoplayBot bot(game, [&progress](const std::string& text) { progress.Say(text); });
    // A store with plays already done starts the count there, not at zero.
    progress.Start(bot.CampaignPlaysDone(), PlayLedger::kCampaignPlays);
    std::optional<GalleryMoment> moment = GalleryMoment::Named(until);
    std::function<bool()> stopWhen;
    if (moment) {
        // The test refers to moment and game, which both outlive the Run call below. With no
        // moment named, stopWhen stays empty.
        stopWhen = [&game, &moment] { return moment->Reached(game, AutoplayBot::kFrame); };
    }
    const AutoplayBot::Result result = bot.Run(std::numeric_limits<int>::max(), stopWhen);
    if (result.stalled) {
        Say(result.stall);
        return Program::kAutoplayStalled;
    }
    // Run ended without a stall, a stop or a closed window, so the campaign finished first. That
    // shares the stall's exit code, while a person closing the window is not reported as a missed
    // moment.
    if (moment && !result.stopped && !result.closed) {
        Say("the campaign went by without reaching the moment '" + until + "'");
        return Program::kAutoplayStalled;
    }
    return 0;
}

}  // namespace

int Program::Run(int argc, char** argv) {
    try {
        std::string error;
        // The range starts at argv + 1 to leave out the program's name.
        const auto line = CommandLine::Parse({argv + 1, argv + argc}, error);
        if (!line) {
            return Fail(error);
        }
        // Parse has already run, so a wrong flag beside --help is reported instead of the help.
        if (line->help) {
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return 0;
        }
        // "list" passes the parser as a special value, not as a profile's name, and is answered
        // here before any mode looks a phone up.
        if (line->phone == "list") {
            std::fputs(PhoneProfile::List().c_str(), stdout);
            return 0;
        }
        // Said at once, not after a run that was never going to keep its picture.
        if (const std::string problem = line->ScreenshotProblem(); !problem.empty()) {
            return Fail(problem);
        }
        return line->headless ? RunHeadless(*line) : RunDesktop(*line);
    } catch (const std::exception& failure) {
        // A std::exception from any mode ends up here and gives the same exit code as a refused
        // command line.
        return Fail(std::string("stopped by an unexpected failure: ") + failure.what());
    }
}

int Program::RunHeadless(const CommandLine& line) {
    // The sounds are made while the scenes are set up.
    const std::jthread sounds = CueClips::MakeInBackground();
    // CommandLine::Check lets at most one of these three modes through, so their order does not
    // matter. The sounds thread joins when it goes out of scope, so every return from here on
    // waits for it.
    if (line.autoplay) {
        return RunAutoplay(line);
    }
    if (line.checkLayout) {
        return RunLayoutCheck(line);
    }
    if (line.monkey) {
        return RunMonkey(line);
    }
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    if (!scenes.Has(line.scene)) {
        return Fail("unknown scene '" + line.scene + "'; known scenes: " + Joined(scenes.Names()));
    }
    // A throwaway device supplies the screen size used without --window. There is no display to
    // fit, so only the cut-outs can fail.
    const std::string problem = line.ScreenProblem(HeadlessDevice().ScreenSize(), std::nullopt);
    if (!problem.empty()) {
        return Fail(problem);
    }
    std::string error;
    const auto store = OpenStore(line, error);
    if (!store) {
        return Fail(error);
    }
    // The game gets a bare pointer to the store, so the store is declared before it and destroyed
    // after it.
    HeadlessGame game(scenes, {.prefs = store.get(), .localAds = true, .echoLog = true});
    // Size and cut-outs are set before Boot, so the scene starts on its final screen.
    if (line.window) {
        game.Device().SetScreenSize(*line.window);
    }
    if (line.safeArea) {
        game.Device().SetSafeInsets(*line.safeArea);
    }
    if (!game.Boot(line.scene)) {
        return Fail("scene '" + line.scene + "' could not be started");
    }
    // Check has refused this mode without --frames, so the optional holds a value; 0 takes no step
    // at all. A game that asks to quit ends the run early, still with exit code 0.
    for (int frame = 0; frame < *line.frames && !game.App().QuitRequested(); ++frame) {
        game.Step(1, kFrameDelta);
    }
    return 0;
}

// Plays the campaign without a window. The progress comes from the same store a plain run would
// open, and PlayCampaign's result is the exit code; --scene is not read here.
int Program::RunAutoplay(const CommandLine& line) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    std::string error;
    const auto store = OpenStore(line, error);
    if (!store) {
        return Fail(error);
    }
    // No ad network: every interstitial is simply not ready, as on a phone offline.
    HeadlessGame game(scenes, {.prefs = store.get()});
    if (line.window) {
        game.Device().SetScreenSize(*line.window);
    }
    return PlayCampaign(game, line.until);
}

int Program::RunLayoutCheck(const CommandLine& line) {
    LayoutCheck::Shape shape;
    // Without the flag the shape keeps its own default, and the same goes for the cut-outs below.
    shape.screen = line.window.value_or(shape.screen);
    const std::string problem = line.ScreenProblem(shape.screen, std::nullopt);
    if (!problem.empty()) {
        return Fail(problem);
    }
    shape.insets = line.safeArea.value_or(shape.insets);
    // A desktop has a keyboard; a phone has a touch screen only.
    shape.keyboard = true;
    // The profile replaces the screen set above. Check allows neither --window nor --safe-area
    // beside --phone, so only defaults are overwritten.
    if (const PhoneProfile* phone = PhoneProfile::Named(line.phone)) {
        shape.screen = phone->screen;
        shape.insets = phone->SafeInsets();
        shape.dpi = phone->dpi;
        shape.keyboard = false;
    }
    // The flag is in percent and the shape wants a factor: 125 becomes 1.25.
    shape.uiScale = static_cast<float>(line.uiScale.value_or(100)) / 100.0f;
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    const std::vector<std::string> faults = LayoutCheck::Run(scenes, shape);
    for (const std::string& fault : faults) {
        std::printf("%s\n", fault.c_str());
    }
    return faults.empty() ? 0 : kLayoutFaults;
}

// Plays each chosen scene on each kind of store. The frame count holds for each such pair: two
// scenes on three kinds of store with --frames 600 come to at most 3600 frames.
int Program::RunMonkey(const CommandLine& line) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    if (!line.scene.empty() && !scenes.Has(line.scene)) {
        return Fail("unknown scene '" + line.scene + "'; known scenes: " + Joined(scenes.Names()));
    }
    const std::vector<std::string> names =
        line.scene.empty() ? scenes.Names() : std::vector<std::string>{line.scene};
    long long frames = 0;
    for (const std::string& name : names) {
        for (const MonkeyStores::Shape shape : MonkeyStores::kShapes) {
            const Monkey::Run run{*line.monkey, name, line.frames.value_or(kMonkeyFrames)};
            const Monkey::Result result = Monkey::Play(scenes, run, shape);
            frames += result.frames;
            // The first broken run ends everything, so its report is the only one printed. It goes
            // through "%s" so that a percent sign in it is not read as a format.
            if (!result.held) {
                std::printf("%s", result.report.c_str());
                return kInvariantBroken;
            }
        }
    }
    // The seed's type differs between platforms, so it is cast to the one %llu expects.
    std::printf("monkey: seed %llu, %lld frames, every invariant held\n",
                static_cast<unsigned long long>(*line.monkey), frames);
    return 0;
}

// The caller owns the store. On failure the pointer is null and error holds the line to show.
std::unique_ptr<SqlitePreferenceStore> Program::OpenStore(const CommandLine& line,
                                                          std::string& error) {
    const std::filesystem::path path =
        line.prefs.empty() ? PreferenceStorePath::Default() : line.prefs;
    if (path.empty()) {
        error = "no place for the preference store: set $HOME or give --prefs PATH";
        return nullptr;
    }
    auto store = SqlitePreferenceStore::Open(path, Say, error);
    // Written before any game is built on the store. The value stays in it, so later runs on the
    // same file find it without the flag.
    if (store && line.quality) {
        store->SetInt(ApplyQuality::kFixedQualityKey, *line.quality);
    }
    return store;
}

#ifdef FURROWICK_HAS_DESKTOP
namespace {

// --gles, and --phone: the phone's screen shrunk to fit the display, on OpenGL ES.
template <typename Options>
void ApplyPhone(const CommandLine& line, Options& options) {
    // Both callers have already put --window and --safe-area into the options, because a phone
    // replaces size and cut-outs. It also turns OpenGL ES on, whatever --gles says.
    options.gles = line.gles;
    const PhoneProfile* phone = PhoneProfile::Named(line.phone);
    if (!phone) {
        return;
    }
    const PhoneProfile::Fitted fitted = phone->FitInto(DesktopRunner::DisplaySize());
    options.windowSize = fitted.window;
    options.safeInsets = fitted.insets;
    options.gles = true;
    // The density is the fitted one, not the profile's own, because the window shows the phone's
    // screen shrunk.
    options.phone = DesktopSession::Phone{fitted.dpi, phone->memoryMegabytes};
}

// The bot plays the campaign in a window at the game's own speed until it is complete, the
// person closes the window, or the bot stalls. Hurrying to a moment, it plays undrawn as fast
// as the game steps, then draws a few frames of the moment and saves the last.
int AutoplayInWindow(const SceneRegistry& scenes, PreferenceStore& store, const CommandLine& line) {
    WindowedGame::Options options;
    options.windowSize = line.window.value_or(options.windowSize);
    options.fullscreen = line.fullscreen;
    options.safeInsets = line.safeArea.value_or(options.safeInsets);
    ApplyPhone(line, options);
    // The game's own speed is kept only when there is no moment to hurry to.
    options.realTime = line.until.empty();
    WindowedGame game(scenes, store, options);
    if (game.Open() != DesktopSession::Status::Ok) {
        std::fprintf(stderr, "%s\n", game.Describe().c_str());
        return game.ExitCode();
    }
    if (line.until.empty()) {
        return PlayCampaign(game);
    }
    game.SetDrawing(false);
    // A stall or a missed moment ends here, before anything is drawn or saved.
    if (const int status = PlayCampaign(game, line.until); status != 0) {
        return status;
    }
    // Half a second drawn with the bot's hands off: the renderer catches up on what it skipped
    // (shadows, trails) and a panel that has just opened settles; the picture is read from the
    // last frame before it is shown.
    constexpr int kDrawnFrames = 32;
    game.SetDrawing(true);
    // Counting from 1 leaves one frame over: 31 are advanced here and the 32nd is taken apart
    // below, since its picture must be read between Step and Present. At 1/64 s each that makes
    // the half second.
    for (int frame = 1; frame < kDrawnFrames; ++frame) {
        game.Advance(AutoplayBot::kFrame);
    }
    DesktopSession& session = game.Session();
    session.PumpEvents();
    session.Step(AutoplayBot::kFrame);
    // Without a path there is nothing to save, which counts as success. A failed save is reported
    // only after Present, so the frame is shown either way.
    const bool saved = line.screenshot.empty() || session.SaveScreenshot(line.screenshot.string());
    session.Present();
    if (!saved) {
        Say("the picture of the moment could not be written to " + line.screenshot.string());
        return Program::kCannotRun;
    }
    return 0;
}

}  // namespace

int Program::RunDesktop(const CommandLine& line) {
    // The sounds are made while the window opens.
    const std::jthread sounds = CueClips::MakeInBackground();
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    // The name is checked for autoplay and the layout pictures too, before the store is opened.
    const std::string scene = line.scene.empty() ? std::string(StartScene::kName) : line.scene;
    if (!scenes.Has(scene)) {
        return Fail("unknown scene '" + scene + "'; known scenes: " + Joined(scenes.Names()));
    }
    // Without a display the window is not measured here: opening it says so.
    const std::string problem =
        line.ScreenProblem(DesktopRunner::Options().windowSize, DesktopRunner::DisplaySize());
    if (!problem.empty()) {
        return Fail(problem);
    }
    std::string error;
    const auto store = OpenStore(line, error);
    if (!store) {
        return Fail(error);
    }
    if (line.autoplay) {
        return AutoplayInWindow(scenes, *store, line);
    }
    // The pictures do not use the store opened above; each moment gets one of its own in memory.
    if (line.checkLayout) {
        return RunLayoutPictures(line);
    }
    DesktopRunner::Options options;
    options.scene = scene;
    options.frames = line.frames.value_or(0);
    options.screenshotPath = line.screenshot.string();
    options.windowSize = line.window.value_or(options.windowSize);
    options.fullscreen = line.fullscreen;
    options.safeInsets = line.safeArea.value_or(options.safeInsets);
    // Comes last because a phone overwrites the window size and cut-outs set just before.
    ApplyPhone(line, options);
    const DesktopRunner::Result result = DesktopRunner::Run(scenes, *store, options);
    if (result != DesktopRunner::Result::Ok) {
        std::fprintf(stderr, "%s\n", DesktopRunner::Describe(result).c_str());
    }
    return DesktopRunner::ExitCode(result);
}
// Takes one picture per moment, each with a fresh store and window, so nothing carries over from
// the moment before. The first failure ends the run and leaves the earlier pictures in the folder.
int Program::RunLayoutPictures(const CommandLine& line) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    std::error_code ignored;
    // The error is dropped here because a folder that could not be made shows up below, when the
    // first picture cannot be saved.
    std::filesystem::create_directories(line.screenshot, ignored);
    const int percent = line.uiScale.value_or(100);
    for (const LayoutCheck::Moment& moment : LayoutCheck::Moments()) {
        if (!line.scene.empty() && moment.scene != line.scene) {
            continue;
        }
        MemoryPreferenceStore store;
        WindowedGame::Options options;
        options.windowSize = line.window.value_or(options.windowSize);
        options.safeInsets = line.safeArea.value_or(options.safeInsets);
        ApplyPhone(line, options);
        options.realTime = false;
        // The banner up, as the check has it.
        options.localAds = true;
        WindowedGame game(scenes, store, options);
        if (game.Open() != DesktopSession::Status::Ok) {
            std::fprintf(stderr, "%s\n", game.Describe().c_str());
            return game.ExitCode();
        }
        // A scene "Farm" with a moment "shop open" gives "Farm-shop-open.png"; spaces in either
        // name become dashes.
        std::string file = moment.scene + "-" + moment.name + ".png";
        std::replace(file.begin(), file.end(), ' ', '-');
        const std::filesystem::path path = line.screenshot / file;
        // The picture is taken only if the replay reached its moment. The scale goes in as a whole
        // percent here, not as the factor RunLayoutCheck uses.
        if (!LayoutCheck::Replay(game, moment, {}, percent) ||
            !game.Session().SaveScreenshot(path.string())) {
            return Fail("could not picture " + moment.scene + " (" + moment.name + ")");
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
#else
// Keeps the same signature without a desktop backend, so Run can call it without an #ifdef of its
// own.
int Program::RunDesktop(const CommandLine& /*line*/) {
    return Fail("this build has no desktop backend; run with --headless --scene NAME --frames N");
}
#endif

// Returns the exit code so that a caller can report and leave in one statement.
int Program::Fail(std::string_view message) {
    Say(message);
    return kCannotRun;
}

}  // namespace fw
