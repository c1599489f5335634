/*
 * Starts the built program as a child process and judges it from outside: its exit status, its
 * standard output, its lines of standard error and the files it leaves. Each test gets a fresh
 * scratch folder that also holds the child's HOME. A test puts together an argument list and
 * passes it to Run, which blocks until the child has ended and returns an Outcome. Where the
 * preference store matters, the test writes it beforehand or opens it afterwards, while no child
 * is running. The statuses expected are 0 for a good run, 1 for layout faults, 2 for a refused
 * start and 3 for a desktop build without a display.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/SceneRegistry.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "scenes/SceneCatalog.h"

#ifdef FURROWICK_HAS_DESKTOP
#include "support/ScreenEnvironment.h"
#endif

namespace fw {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so a missing file and an empty one look the
// same to the caller.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A closing newline adds no extra line: "a\nb\n" and "a\nb" both give two. Empty text gives none,
// which is how a silent run is recognised.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Asks the registry instead of keeping a list here, so a newly registered scene is tested without
// a change to this file.
std::vector<std::string> SceneNames() {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    return registry.Names();
}

struct Outcome {
    int status = -1;  // exit status; -1 when the program did not exit normally
    std::string out;
    std::vector<std::string> errLines;
};

// Runs the real furrowick binary, its output captured in files of a scratch folder.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests call scenes.front(), which is undefined on an empty vector, so that case stops
        // here.
        ASSERT_FALSE(scenes.empty());
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and afterwards
        // the string holds the folder's real name.
        std::string pattern = (fs::temp_directory_path() / "furrowick-app-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // This list replaces the test process's own environment in the child, so a DISPLAY or
        // XDG_DATA_HOME set outside does not reach it unless a test adds it.
        environment = {"HOME=" + (folder / "home").string()};
    }
    // gtest calls this even when the body stopped at a failed ASSERT, so a failing test cleans up
    // as well.
    void TearDown() override { fs::remove_all(folder); }

    // Runs the binary with args after its own path and waits for it to end. There is no time
    // limit, so a child that hangs holds up the test. Each call truncates the two output files, so
    // an Outcome speaks only of its own run.
    Outcome Run(const std::vector<std::string>& args) {
        std::vector<std::string> argStrings = {FURROWICK_BINARY};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        const std::string outPath = (folder / "stdout").string();
        const std::string errPath = (folder / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // With files in place of pipes, the child cannot stall on a full pipe while this process
        // sits in waitpid and reads nothing.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t child = 0;
        // Both pointer arrays are temporaries that live until the end of this statement, and
        // posix_spawn no longer needs them once it returns. The strings they point into live
        // longer.
        const int spawned = posix_spawn(&child, FURROWICK_BINARY, &actions, nullptr,
                                        Pointers(argStrings).data(), Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        int status = 0;
        waitpid(child, &status, 0);
        // WEXITSTATUS means something only after a normal exit. A child ended by a signal gives
        // -1, which no test here expects. The files are read after the wait, when the output is
        // complete.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(outPath),
                Lines(ReadBytes(errPath))};
    }

    // Builds the null-terminated array that argv and envp must be. The pointers look into the
    // given strings, so those must outlive the result and stay unchanged while it is in use.
    static std::vector<char*> Pointers(std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (std::string& s : strings) {
            pointers.push_back(s.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    // A short run that is valid as it stands, on a store of the test's choosing; a test may append
    // further flags.
    std::vector<std::string> Headless(const fs::path& prefs) {
        return {"--headless", "--scene", scenes.front(), "--frames",
                "5",          "--prefs", prefs.string()};
    }

    const std::vector<std::string> scenes = SceneNames();
    fs::path folder;
    // Entries have the form NAME=value. A test may replace or extend them before it calls Run.
    std::vector<std::string> environment;
};

TEST_F(ProgramTest, HeadlessRunsLeaveAStoreTheNextRunReads) {
    // Neither folder in between exists yet, so opening the store has to create them.
    const fs::path prefs = folder / "new" / "folder" / "prefs.db";
    {
        std::string error;
        // The block ends this store's life before the child opens the same file.
        auto store = SqlitePreferenceStore::Open(prefs, {}, error);
        ASSERT_TRUE(store) << error;
        store->SetInt("TotalCoins", 1500);
        store->SetFloat("MusicVolume", 0.5f);
    }
    // The first run reads a store the test wrote, the second one that the program itself has
    // already used.
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = Run(Headless(prefs));
        EXPECT_EQ(outcome.status, 0);
        // gtest evaluates the streamed part only when the check fails, and then there is a first
        // line to show.
        EXPECT_TRUE(outcome.errLines.empty()) << outcome.errLines.front();
    }
    std::vector<std::string> log;
    std::string error;
    auto store = SqlitePreferenceStore::Open(
        prefs, [&](std::string_view line) { log.emplace_back(line); }, error);
    ASSERT_TRUE(store) << error;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(store->GetInt("TotalCoins"), 1500);
    EXPECT_EQ(store->GetFloat("MusicVolume"), 0.5f);
}

// A fixed quality on the command line is the player's choice in Settings: kept in the store, so
// the game boots at it and does not adapt.
TEST_F(ProgramTest, AQualityOnTheCommandLineIsKeptAsTheFixedChoice) {
    const fs::path prefs = folder / "prefs.db";
    std::vector<std::string> args = Headless(prefs);
    args.insert(args.end(), {"--quality", "medium"});
    EXPECT_EQ(Run(args).status, 0);
    std::string error;
    auto store = SqlitePreferenceStore::Open(prefs, {}, error);
    ASSERT_TRUE(store) << error;
    // Checked on its own, so a missing key cannot pass for a stored number.
    ASSERT_TRUE(store->HasKey("FixedQuality"));
    // "medium" is kept as 1, one below the 2 that "high" parses to.
    EXPECT_EQ(store->GetInt("FixedQuality"), 1);
}

TEST_F(ProgramTest, StoreDefaultsToTheUsersDataFolder) {
    // With HOME alone the store goes under .local/share; when XDG_DATA_HOME is set as well, that
    // folder wins.
    const std::vector<std::pair<std::vector<std::string>, fs::path>> cases = {
        {{"HOME=" + (folder / "home").string()},
         folder / "home" / ".local" / "share" / "furrowick" / "prefs.db"},
        {{"HOME=" + (folder / "home").string(), "XDG_DATA_HOME=" + (folder / "xdg").string()},
         folder / "xdg" / "furrowick" / "prefs.db"},
    };
    for (const auto& [variables, expected] : cases) {
        SCOPED_TRACE(expected);
        environment = variables;
        // There is no --prefs here, as naming a store would bypass the default under test.
        const Outcome outcome = Run({"--headless", "--scene", scenes.front(), "--frames", "1"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_TRUE(fs::exists(expected));
    }
}

TEST_F(ProgramTest, UnreadableStoreIsSetAsideAndTheRunGoesOn) {
    const fs::path prefs = folder / "prefs.db";
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // the child starts.
    std::ofstream(prefs) << "not a store";
    const Outcome outcome = Run(Headless(prefs));
    EXPECT_EQ(outcome.status, 0);
    ASSERT_EQ(outcome.errLines.size(), 1u);
    EXPECT_EQ(outcome.errLines[0].rfind(
                  "furrowick: Preference store " + prefs.string() + " could not be read", 0),
              0u)
        << outcome.errLines[0];
    // The file's bytes survive under a numbered name beside the original, so nothing in it is
    // lost.
    EXPECT_EQ(ReadBytes(prefs.string() + ".unreadable-1"), "not a store");
}

TEST_F(ProgramTest, EachFailureIsOneLineAndStatusTwo) {
    const std::string store = (folder / "prefs.db").string();
    // A plain file in the place of a folder makes the system answer "Not a directory", which one
    // of the cases below expects.
    std::ofstream(folder / "plain") << "a file, not a folder";
    const auto shot = [&](const fs::path& path) {
        return std::vector<std::string>{"--headless",  "--scene", scenes.front(),
                                        "--frames",    "3",       "--screenshot",
                                        path.string(), "--prefs", store};
    };
    // Insets are given as left, top, right, bottom, the order the help text shows.
    const auto cut = [&](const std::string& insets, const std::string& window) {
        return std::vector<std::string>{"--headless", "--scene",     scenes.front(), "--frames",
                                        "3",          "--safe-area", insets,         "--window",
                                        window,       "--prefs",     store};
    };
    // The insets must leave some screen: 300 from the top and 300 from the bottom use up all 600
    // rows of an 800x600 screen. 3000000000 lies beyond a 32-bit int and still has to be refused
    // cleanly; the message shows it as 3e+09.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless", "--scene", scenes.front(), "--frames", "3", "--bogus"},
         "unknown option --bogus"},
        {{"--headless", "--scene", scenes.front(), "--frames", "lots", "--prefs", store},
         "--frames needs"},
        {{"--headless", "--scene", scenes.front(), "--prefs", store}, "--headless needs --scene"},
        {{"--headless", "--scene", "nowhere", "--frames", "3", "--prefs", store},
         "unknown scene 'nowhere'; known scenes: "},
        {{"--headless", "--scene", scenes.front(), "--frames", "3", "--prefs", folder.string()},
         "cannot use preference store " + folder.string()},
        {shot(folder / "missing" / "shot.png"), "cannot write the screenshot " +
                                                    (folder / "missing" / "shot.png").string() +
                                                    ": No such file or directory"},
        {shot(folder / "plain" / "shot.png"), "cannot write the screenshot " +
                                                  (folder / "plain" / "shot.png").string() +
                                                  ": Not a directory"},
        {shot(folder), "cannot write the screenshot " + folder.string() + ": Is a directory"},
        {cut("3000000000,0,0,0", "1280x720"),
         "--safe-area 3e+09,0,0,0 leaves nothing of the 1280x720 screen"},
        {cut("0,0,5000,0", "800x600"),
         "--safe-area 0,0,5000,0 leaves nothing of the 800x600 screen"},
        {cut("0,300,0,300", "800x600"),
         "--safe-area 0,300,0,300 leaves nothing of the 800x600 screen"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(expected);
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_TRUE(outcome.out.empty());
        ASSERT_EQ(outcome.errLines.size(), 1u);
        // Only the beginning is compared, since some messages go on, such as the one that lists
        // the known scenes.
        EXPECT_EQ(outcome.errLines[0].rfind("furrowick: " + expected, 0), 0u)
            << outcome.errLines[0];
    }
    EXPECT_FALSE(fs::exists(store));  // a run that could not start leaves no store behind
}

// The layout check prints a line per fault and says by its status whether there was any: a
// screen whose notch covers half of it cannot fit, and bad arguments are status 2.
TEST_F(ProgramTest, TheLayoutCheckExitsOneWithFaultsAndTwoOnBadArguments) {
    const Outcome squeezed =
        Run({"--headless", "--check-layout", "--window", "1280x720", "--safe-area", "600,0,0,0"});
    EXPECT_EQ(squeezed.status, 1);
    // The faults are what the check was asked for, so they are looked for on standard output and
    // not among the error lines.
    EXPECT_NE(squeezed.out.find(": small target: "), std::string::npos) << squeezed.out;
    EXPECT_EQ(Run({"--headless", "--check-layout", "--ui-scale", "175"}).status, 2);
}

#ifdef FURROWICK_HAS_DESKTOP
// Said before a window opens, so none flashes up for nothing.
TEST_F(ProgramTest, AWindowTheDisplayCannotHoldIsOneLineAndStatusTwo) {
    FW_REQUIRE_SCREEN();
    // The sanitizer build's options too: the session bus that SDL loads keeps what it allocated.
    for (const char* variable :
         {"DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "SDL_AUDIODRIVER", "ASAN_OPTIONS"}) {
        // getenv gives null for a variable that is not set, and a string cannot be built from
        // null, so only those present are passed on.
        if (const char* value = std::getenv(variable)) {
            environment.push_back(std::string(variable) + "=" + value);
        }
    }
    const std::string store = (folder / "prefs.db").string();
    // The expected texts assume a 1920x1080 display. 1280x1081 is one row too tall and 4000x900 is
    // too wide only, so each side is tested by itself.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--window", "4000x900"}, "a 4000x900 window does not fit the 1920x1080 display"},
        {{"--window", "1280x1081"}, "a 1280x1081 window does not fit the 1920x1080 display"},
        {{"--fullscreen", "--safe-area", "0,0,1920,0"},
         "--safe-area 0,0,1920,0 leaves nothing of the 1920x1080 screen"},
        {{"--window", "640x360", "--safe-area", "0,0,640,0"},
         "--safe-area 0,0,640,0 leaves nothing of the 640x360 screen"},
        {{"--screenshot", (folder / "missing" / "shot.png").string()},
         "cannot write the screenshot " + (folder / "missing" / "shot.png").string() +
             ": No such file or directory"},
    };
    for (const auto& [flags, expected] : cases) {
        SCOPED_TRACE(expected);
        std::vector<std::string> args = {"--scene", scenes.front(), "--frames",
                                         "3",       "--prefs",      store};
        args.insert(args.end(), flags.begin(), flags.end());
        const Outcome outcome = Run(args);
        EXPECT_EQ(outcome.status, 2);
        ASSERT_EQ(outcome.errLines.size(), 1u);
        EXPECT_EQ(outcome.errLines[0], "furrowick: " + expected);
    }
    // All of these runs were refused before a store was created.
    EXPECT_FALSE(fs::exists(store));
}
#endif

TEST_F(ProgramTest, WithoutADisplayTheWindowedGamePointsToHeadless) {
    // The environment holds nothing but HOME, so the child has no DISPLAY to open a window on.
    const Outcome outcome = Run(
        {"--scene", scenes.front(), "--frames", "3", "--prefs", (folder / "prefs.db").string()});
    ASSERT_EQ(outcome.errLines.size(), 1u);
    EXPECT_NE(outcome.errLines[0].find("--headless"), std::string::npos) << outcome.errLines[0];
#ifdef FURROWICK_HAS_DESKTOP
    // A desktop build reports the missing display with a status of its own, apart from the 2 for
    // bad arguments; a build without the desktop part refuses with 2.
    EXPECT_EQ(outcome.status, 3);
#else
    EXPECT_EQ(outcome.status, 2);
#endif
}

TEST_F(ProgramTest, EverySceneRunsHeadlessAndAnUnknownOneListsThem) {
    // All scenes share one store, so each run starts from what the scenes before it left there.
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        const Outcome outcome = Run({"--headless", "--scene", scene, "--frames", "30", "--prefs",
                                     (folder / "prefs.db").string()});
        EXPECT_EQ(outcome.status, 0);
    }
    const Outcome unknown = Run({"--headless", "--scene", "nowhere", "--frames", "1"});
    ASSERT_EQ(unknown.errLines.size(), 1u);
    for (const std::string& scene : scenes) {
        EXPECT_NE(unknown.errLines[0].find(scene), std::string::npos) << unknown.errLines[0];
    }
}

TEST_F(ProgramTest, HelpGoesToStandardOutput) {
    const Outcome outcome = Run({"--help"});
    EXPECT_EQ(outcome.status, 0);
    // Help that was asked for is not an error, so standard error stays empty and the status is 0.
    EXPECT_TRUE(outcome.errLines.empty());
    EXPECT_NE(outcome.out.find("--headless"), std::string::npos);
    EXPECT_NE(outcome.out.find("--safe-area L,T,R,B"), std::string::npos);
}

}  // namespace
}  // namespace fw
