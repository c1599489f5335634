#include "app/Program.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "backends/headless/HeadlessGame.h"
#include "platform/core/SceneRegistry.h"
#include "platform/prefs/PreferenceStorePath.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneCatalog.h"

namespace fw {

namespace {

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

}  // namespace

int Program::Run(int argc, char** argv) {
    try {
        std::string error;
        const auto line = CommandLine::Parse({argv + 1, argv + argc}, error);
        if (!line) {
            return Fail(error);
        }
        if (line->help) {
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return 0;
        }
        return line->headless ? RunHeadless(*line) : RunDesktop(*line);
    } catch (const std::exception& failure) {
        return Fail(std::string("stopped by an unexpected failure: ") + failure.what());
    }
}

int Program::RunHeadless(const CommandLine& line) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    if (!scenes.Has(line.scene)) {
        return Fail("unknown scene '" + line.scene + "'; known scenes: " + Joined(scenes.Names()));
    }
    const std::filesystem::path path =
        line.prefs.empty() ? PreferenceStorePath::Default() : line.prefs;
    if (path.empty()) {
        return Fail("no place for the preference store: set $HOME or give --prefs PATH");
    }
    std::string error;
    const auto store = SqlitePreferenceStore::Open(path, Say, error);
    if (!store) {
        return Fail(error);
    }
    HeadlessGame game(scenes, {.prefs = store.get(), .localAds = true, .echoLog = true});
    if (line.window) {
        game.Device().SetScreenSize(*line.window);
    }
    if (line.safeArea) {
        game.Device().SetSafeInsets(*line.safeArea);
    }
    if (!game.Boot(line.scene)) {
        return Fail("scene '" + line.scene + "' could not be started");
    }
    for (int frame = 0; frame < *line.frames && !game.App().QuitRequested(); ++frame) {
        game.Step(1, kFrameDelta);
    }
    return 0;
}

// The desktop backend takes this path over once it is in the build.
int Program::RunDesktop(const CommandLine& /*line*/) {
    return Fail(
        "this build has no desktop backend yet; run with --headless --scene NAME --frames N");
}

int Program::Fail(std::string_view message) {
    Say(message);
    return kCannotRun;
}

}  // namespace fw
