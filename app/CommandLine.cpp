/*
 * Turns the program's arguments into a CommandLine, or into one line that says what is wrong with
 * them. Parse hands each argument to Read, which sets a switch from one table or finds the flag in
 * the other and passes its text to ReadValue; Check then judges the flags together. The error
 * string steers all of this: the first message ends the reading, and with a message set Parse
 * returns nothing. ScreenProblem and ScreenshotProblem stand apart because they need a display
 * size or touch the disk.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>
#include <system_error>

#include "platform/device/PhoneProfile.h"
#include "play/GalleryMoment.h"

namespace fw {

namespace {

// Each row ties a flag to the bool it sets, so Read needs no branch per switch. Read looks here
// before it looks at kValueHints, so a name in both tables would never get its value.
const std::map<std::string_view, bool CommandLine::*> kSwitches = {
    {"--headless", &CommandLine::headless}, {"--fullscreen", &CommandLine::fullscreen},
    {"--autoplay", &CommandLine::autoplay}, {"--check-layout", &CommandLine::checkLayout},
    {"--gles", &CommandLine::gles},         {"--help", &CommandLine::help},
};

// Read takes a name found in neither table for an unknown option. Each row here also needs a
// branch in ReadValue, or a value that is not empty would be accepted and then dropped. The hints
// follow "needs" in the messages and must read well after it.
const std::map<std::string_view, const char*> kValueHints = {
    {"--scene", "a scene name"},
    {"--frames", "a whole number of frames, 0 or more"},
    {"--prefs", "a file path"},
    {"--window", "WIDTHxHEIGHT in pixels, like 1280x720"},
    {"--screenshot", "a file path"},
    {"--safe-area", "four cut-outs in pixels LEFT,TOP,RIGHT,BOTTOM, like 0,44,0,34"},
    {"--ui-scale", "a UI scale in percent: 100, 125 or 150"},
    {"--quality", "a graphics quality: low, medium or high"},
    {"--phone", "a phone's name from --phone list, or list"},
    {"--until",
     "a moment: plough, sow, fertilize, water, spray, harvest, sell, haul, chore, hub, shop, "
     "garage or completion"},
    {"--monkey", "a seed, a whole number 0 or more"},
};

// The whole text as a number from low to high, or nothing.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    // The stop test turns away trailing text: "60fps" parses as 60 but stops at the f. Empty text
    // and numbers too big for an int come back through problem instead.
    if (problem != std::errc() || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// low, medium or high, as the Settings name the levels.
std::optional<int> QualityLevel(std::string_view text) {
    // The position in this list is the level stored, so "high" gives 2 and the order must not
    // change. Only the exact lower-case words match.
    constexpr std::string_view kLevels[] = {"low", "medium", "high"};
    for (int level = 0; level < static_cast<int>(std::size(kLevels)); ++level) {
        if (text == kLevels[level]) {
            return level;
        }
    }
    return std::nullopt;
}

// A seed may use all 64 bits. Reading into an unsigned type takes no minus sign, so "-1" is
// refused instead of wrapping round to a huge seed.
std::optional<std::uint64_t> Seed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// One cut-out in pixels; fractions such as "12.5" are allowed. from_chars also accepts "inf" and
// "nan", and a NaN would slip past the test for negatives, hence isfinite.
std::optional<float> Inset(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end || !std::isfinite(value) || value < 0.0f) {
        return std::nullopt;
    }
    return value;
}

// Keeps empty parts, so "0,,5" gives three and an empty text gives one; callers can therefore
// trust the count to show a missing number. The parts are views into text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        // After a trailing separator this equals the text's length, which substr still allows, and
        // the last part comes out empty.
        from = at + 1;
    }
}

// "1280x720" splits into "1280" and "720". "1280x" also gives two parts, but WholeNumber refuses
// the empty one. Each side may run from 1 to 32768.
std::optional<glm::ivec2> WindowSize(std::string_view text) {
    const auto parts = Split(text, 'x');
    constexpr int kLargest = 1 << 15;
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto width = WholeNumber(parts[0], 1, kLargest);
    const auto height = WholeNumber(parts[1], 1, kLargest);
    if (!width || !height) {
        return std::nullopt;
    }
    return glm::ivec2(*width, *height);
}

// The four parts go into x, y, z and w as left, top, right and bottom, the order ScreenProblem
// relies on. One bad part refuses the whole set.
std::optional<glm::vec4> SafeArea(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    glm::vec4 insets{0.0f};
    for (int i = 0; i < 4; ++i) {
        const auto inset = Inset(parts[i]);
        if (!inset) {
            return std::nullopt;
        }
        insets[i] = *inset;
    }
    return insets;
}

std::string Size(glm::ivec2 size) {
    return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Writes the cut-outs back in the form --safe-area reads. With %g a 44.0 prints as "44", where
// std::to_string would give "44.000000".
std::string Insets(glm::vec4 insets) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(insets[i]));
        if (i > 0) {
            text += ',';
        }
        text += number;
    }
    return text;
}

}  // namespace

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              std::string& error) {
    CommandLine line;
    error.clear();
    // Read moves the index as well: it steps over a value given as its own argument, and the loop
    // then steps on to the next flag.
    for (std::size_t at = 0; at < args.size() && error.empty(); ++at) {
        line.Read(args, at, error);
    }
    if (error.empty()) {
        // The combination is judged only after the last flag is in, so flags may come in any
        // order.
        line.Check(error);
    }
    if (!error.empty()) {
        return std::nullopt;
    }
    return line;
}

// This text is written by hand and takes nothing from the tables above, so a new flag or a changed
// value has to be entered here too.
std::string CommandLine::Usage() {
    return "usage: furrowick [options]\n"
           "  --headless            run without a window; needs --scene and --frames,\n"
           "                        or --autoplay\n"
           "  --scene NAME          the scene to start in\n"
           "  --frames N            frames to run headless, 1/60 s each\n"
           "  --prefs PATH          preference store file\n"
           "                        (default $XDG_DATA_HOME/furrowick/prefs.db)\n"
           "  --window WxH          window size in pixels, like 1280x720\n"
           "  --fullscreen          fill the screen\n"
           "  --gles                draw through OpenGL ES 3.0, as a phone does\n"
           "  --phone NAME          play as on that phone: its screen shrunk to fit, its\n"
           "                        density, cut-outs and memory, OpenGL ES, touch only (the\n"
           "                        mouse is a finger; Ctrl holds a second one down); with\n"
           "                        --check-layout, check that phone's screen;\n"
           "                        --phone list names the phones\n"
           "  --screenshot PATH     save the last frame as a PNG picture\n"
           "  --safe-area L,T,R,B   screen cut-outs in pixels from each edge, like 0,44,0,34\n"
           "  --autoplay            let the game play the whole campaign itself from the\n"
           "                        store's progress on, in the window or with --headless\n"
           "  --until MOMENT        with --autoplay: play on, undrawn, to a moment (plough,\n"
           "                        sow, fertilize, water, spray, harvest, sell, haul, chore,\n"
           "                        hub, shop, garage, completion), then stop\n"
           "                        there, drawing it into --screenshot in the window\n"
           "  --check-layout        with --headless: open every scene and panel on the\n"
           "                        screen of --window, --safe-area and --ui-scale and print\n"
           "                        one line per layout fault; exits 1 when there is any.\n"
           "                        In a window with --screenshot FOLDER: a picture of each\n"
           "                        place the check starts from (in --scene only, if given),\n"
           "                        into that folder\n"
           "  --ui-scale P          the UI scale in percent: 100, 125 or 150\n"
           "  --quality LEVEL       draw at low, medium or high quality, fixed in the store\n"
           "                        as when chosen in Settings (no adapting to the machine)\n"
           "  --monkey SEED         with --headless: a random player plays every scene (or\n"
           "                        --scene) on every kind of store for --frames each and\n"
           "                        checks the game after every frame; exits 1 with a\n"
           "                        report when something broke\n"
           "  --help                show this help\n";
}

std::string CommandLine::ScreenProblem(glm::ivec2 defaultWindow,
                                       std::optional<glm::ivec2> display) const {
    const glm::ivec2 windowSize = window.value_or(defaultWindow);
    // A fullscreen run takes the display's own size and cannot fail to fit. Without a display
    // there is nothing to compare with, and only the cut-outs are judged.
    if (display && !fullscreen && (windowSize.x > display->x || windowSize.y > display->y)) {
        return "a " + Size(windowSize) + " window does not fit the " + Size(*display) + " display";
    }
    const glm::ivec2 screen = fullscreen && display ? *display : windowSize;
    if (!safeArea) {
        return {};
    }
    const glm::vec4 cut = *safeArea;
    const glm::vec2 size(screen);
    // Left plus right must stay below the width, and top plus bottom below the height. For
    // 0,44,0,34 on 1280x720 that is 0 < 1280 and 78 < 720, which fits; cut-outs of 50 and 50 on a
    // width of 100 leave 0 and are refused.
    if (cut.x + cut.z < size.x && cut.y + cut.w < size.y) {
        return {};
    }
    return "--safe-area " + Insets(cut) + " leaves nothing of the " + Size(screen) + " screen";
}

std::string CommandLine::ScreenshotProblem() const {
    // With --check-layout the path names a folder for many pictures, which cannot be opened for
    // writing as a file.
    if (screenshot.empty() || checkLayout) {
        return {};
    }
    std::error_code ignored;
    const bool existed = std::filesystem::exists(screenshot, ignored);
    // Opening the file is the test itself. There is no O_TRUNC, so a picture already at the path
    // keeps its content.
    const int file = open(screenshot.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        return "cannot write the screenshot " + screenshot.string() + ": " + std::strerror(errno);
    }
    close(file);
    // Only a file that the probe itself made is removed, which is why existed is read before the
    // open.
    if (!existed) {
        std::filesystem::remove(screenshot, ignored);
    }
    return {};
}

// Handles one argument and, when the value stands apart, the one after it; at is left on the last
// argument used.
void CommandLine::Read(const std::vector<std::string>& args, std::size_t& at, std::string& error) {
    const std::string& arg = args[at];
    const std::size_t equals = arg.find('=');
    // Without an '=' the position is npos and the whole argument is the name. Only the first '='
    // splits, so "--prefs=a=b" gives the value "a=b".
    const std::string name = arg.substr(0, equals);
    const bool attached = equals != std::string::npos;
    if (kSwitches.contains(name)) {
        if (attached) {
            error = name + " takes no value";
            return;
        }
        this->*kSwitches.at(name) = true;
        return;
    }
    if (!kValueHints.contains(name)) {
        error = arg.starts_with("-") ? "unknown option " + name + " (see --help)"
                                     : "unexpected argument '" + arg + "' (see --help)";
        return;
    }
    // A following flag is not taken for a value: "--scene --frames 3" misses the scene name.
    const bool nextIsValue = at + 1 < args.size() && !args[at + 1].starts_with("--");
    // Just two dashes mark a flag here, so "--frames -5" goes on to ReadValue and is refused there
    // with the hint. A value that does start with two dashes can still be given after '='.
    if (!attached && !nextIsValue) {
        error = name + " needs a value: " + kValueHints.at(name);
        return;
    }
    // The index moves only in the detached form: for "--frames 60" it goes from the flag to the
    // 60, while "--frames=60" leaves it where it is.
    ReadValue(name, attached ? arg.substr(equals + 1) : args[++at], error);
}

// Each branch stores the value and, where it can be wrong, decides good again. An empty value
// starts out refused because Check and the callers read an empty scene, path or phone as not
// given. A refused value may stay in its member, but Parse then returns no CommandLine.
void CommandLine::ReadValue(const std::string& name, const std::string& value, std::string& error) {
    bool good = !value.empty();
    if (name == "--scene") {
        scene = value;
    } else if (name == "--frames") {
        frames = WholeNumber(value, 0, std::numeric_limits<int>::max());
        good = frames.has_value();
    } else if (name == "--prefs") {
        prefs = value;
    } else if (name == "--window") {
        window = WindowSize(value);
        good = window.has_value();
    } else if (name == "--screenshot") {
        screenshot = value;
    } else if (name == "--phone") {
        phone = value;
        good = value == "list" || PhoneProfile::Named(value) != nullptr;
    } else if (name == "--until") {
        until = value;
        good = GalleryMoment::Named(value).has_value();
    } else if (name == "--ui-scale") {
        uiScale = WholeNumber(value, 100, 150);
        // The range alone would let 110 through. An empty optional equals none of the three, so
        // text that is no number fails here too.
        good = uiScale == 100 || uiScale == 125 || uiScale == 150;
    } else if (name == "--quality") {
        quality = QualityLevel(value);
        good = quality.has_value();
    } else if (name == "--monkey") {
        monkey = Seed(value);
        good = monkey.has_value();
    } else if (name == "--safe-area") {
        safeArea = SafeArea(value);
        good = safeArea.has_value();
    }
    if (!good) {
        error = name + " needs " + kValueHints.at(name) + ", not '" + value + "'";
    }
}

void CommandLine::Check(std::string& error) const {
    // In a window the check only pictures each moment, into the --screenshot folder.
    if (checkLayout &&
        (autoplay || frames || headless == !screenshot.empty() || (headless && !scene.empty()))) {
        // Comparing headless with a given --screenshot refuses both together and neither: a
        // headless check takes no folder, and a windowed one needs it.
        error =
            "--check-layout runs with --headless, or in a window with --screenshot FOLDER (and "
            "--window, --safe-area, --ui-scale; in a window also --scene)";
        return;
    }
    // A phone profile brings its own screen size and cut-outs, which would overwrite these flags.
    if (!phone.empty() && (window || safeArea || fullscreen)) {
        error = "--phone sets the screen; leave out --window, --safe-area and --fullscreen";
        return;
    }
    if (!until.empty() && !autoplay) {
        error = "--until needs --autoplay";
        return;
    }
    if (monkey && (!headless || autoplay || checkLayout)) {
        error = "--monkey runs with --headless (and --scene, --frames)";
        return;
    }
    // What remains is a plain headless run of one scene, which reads both values. --frames 0
    // counts as given, since only its presence is tested, and --help excuses both.
    if (!help && headless && !autoplay && !checkLayout && !monkey && (scene.empty() || !frames)) {
        error = "--headless needs --scene NAME and --frames N";
    }
}

}  // namespace fw
