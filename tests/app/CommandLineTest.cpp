/*
 * Feeds argument lists straight to the parser, without starting the program, and checks both ways
 * it can answer: a filled-in result, or an empty one with the reason in the caller's error string.
 * The good cases read the fields back from the result. The bad ones compare only how the message
 * begins, so the rest of its wording may change. The lists hold the arguments alone, without the
 * program's own name in front.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace fw {
namespace {

TEST(CommandLineTest, ReadsEveryFlag) {
    std::string error;
    // The flags mix both spellings of a value: "--frames=120" carries it after an equals sign, the
    // others take the next argument.
    const auto line = CommandLine::Parse(
        {"--headless", "--scene", "mainmenu", "--frames=120", "--prefs", "/tmp/p.db", "--window",
         "1280x720", "--fullscreen", "--screenshot", "shot.png", "--safe-area", "0,44,0,34.5",
         "--autoplay", "--until", "harvest", "--quality", "high"},
        error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->scene, "mainmenu");
    EXPECT_EQ(line->frames, 120);
    EXPECT_EQ(line->prefs, "/tmp/p.db");
    EXPECT_EQ(line->window, glm::ivec2(1280, 720));
    EXPECT_TRUE(line->fullscreen);
    EXPECT_EQ(line->screenshot, "shot.png");
    EXPECT_EQ(line->safeArea, glm::vec4(0.0f, 44.0f, 0.0f, 34.5f));
    EXPECT_TRUE(line->autoplay);
    EXPECT_EQ(line->until, "harvest");
    EXPECT_EQ(line->quality, 2);
    EXPECT_FALSE(line->help);
}

TEST(CommandLineTest, DefaultsAndLaterFlagsWin) {
    std::string error;
    const auto empty = CommandLine::Parse({}, error);
    ASSERT_TRUE(empty) << error;
    EXPECT_FALSE(empty->headless);
    EXPECT_FALSE(empty->frames);
    EXPECT_TRUE(empty->prefs.empty());
    // Tested for being absent, not for a zero size: a size with a zero side is refused in the
    // cases below.
    EXPECT_FALSE(empty->window);
    const auto twice = CommandLine::Parse({"--frames", "1", "--frames", "0"}, error);
    ASSERT_TRUE(twice) << error;
    // Of 1 and then 0 the later one stays, and 0 is itself an accepted frame count.
    EXPECT_EQ(twice->frames, 0);
    // Without --help this would fail, as --headless demands a scene and a frame count.
    EXPECT_TRUE(CommandLine::Parse({"--help", "--headless"}, error)) << error;
}

TEST(CommandLineTest, RejectsBadFlagsAndValuesWithOneLine) {
    // A word that starts with two dashes is not taken as a value, so "--scene --frames 3" lacks
    // one, while "-1" is taken and then fails as a number. 99999999999 is too big for a 32-bit int
    // and must be refused, not wrapped.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"-h"}, "unknown option -h"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--frames", "3"}, "--scene needs a value"},
        {{"--scene="}, "--scene needs a scene name"},
        {{"--frames", "three"}, "--frames needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--frames", "2.5"}, "--frames needs a whole number"},
        {{"--frames", "99999999999"}, "--frames needs a whole number"},
        {{"--window", "1280"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "0x720"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "1280x720x3"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "12a0x720"}, "--window needs WIDTHxHEIGHT"},
        {{"--window", "-5x10"}, "--window needs WIDTHxHEIGHT"},
        {{"--safe-area", "0,44,0"}, "--safe-area needs four"},
        {{"--safe-area", "0,-4,0,0"}, "--safe-area needs four"},
        {{"--safe-area", "0,nan,0,0"}, "--safe-area needs four"},
        {{"--safe-area", "1,2,3,4,5"}, "--safe-area needs four"},
        {{"--safe-area", "1,,3,4"}, "--safe-area needs four"},
        {{"--headless", "--frames", "3"}, "--headless needs --scene NAME and --frames N"},
        {{"--headless", "--scene", "demo"}, "--headless needs --scene NAME and --frames N"},
        {{"--ui-scale", "110"}, "--ui-scale needs a UI scale in percent"},
        {{"--ui-scale", "1.5"}, "--ui-scale needs a UI scale in percent"},
        {{"--check-layout"}, "--check-layout runs with --headless, or in a window"},
        {{"--headless", "--check-layout", "--screenshot", "shots"},
         "--check-layout runs with --headless, or in a window"},
        {{"--quality", "ultra"}, "--quality needs a graphics quality"},
        {{"--quality", "High"}, "--quality needs a graphics quality"},
        {{"--until", "plough"}, "--until needs --autoplay"},
        {{"--autoplay", "--until", "sunset"}, "--until needs a moment"},
        {{"--headless", "--check-layout", "--scene", "demo"},
         "--check-layout runs with --headless, or in a window"},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args.front());
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error));
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace fw
