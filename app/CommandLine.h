#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace fw {

// The flags of the furrowick program. Flags take their value as the next argument or after
// '=' ("--frames 60", "--frames=60"); later flags win over earlier ones.
class CommandLine {
  public:
    // Reads the arguments after the program name; nothing, and one line in error, when a flag,
    // a value or their combination is wrong.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            std::string& error);
    static std::string Usage();

    // One line when the window would not fit the display (when there is one to measure) or the
    // safe-area cut-outs leave nothing of the screen; empty when both fit. defaultWindow is the
    // window's size without --window.
    std::string ScreenProblem(glm::ivec2 defaultWindow, std::optional<glm::ivec2> display) const;
    // One line when no picture can be written at the screenshot path; empty when one can or
    // none is asked for. The check leaves no file behind.
    std::string ScreenshotProblem() const;

    bool headless = false;
    std::string scene;
    std::optional<int> frames;
    std::filesystem::path prefs;  // empty: the default store
    std::optional<glm::ivec2> window;
    bool fullscreen = false;
    bool gles = false;
    std::string phone;  // a phone profile's name, or "list"; empty: none
    std::filesystem::path screenshot;
    std::optional<glm::vec4> safeArea;  // left, top, right and bottom cut-outs in pixels
    bool autoplay = false;
    std::string until;  // a gallery moment the autoplay stops at; empty: play on
    bool checkLayout = false;
    std::optional<int> uiScale;           // percent: 100, 125 or 150
    std::optional<int> quality;           // a graphics quality level, fixed as in Settings
    std::optional<std::uint64_t> monkey;  // the random player's seed
    bool help = false;

  private:
    void Read(const std::vector<std::string>& args, std::size_t& at, std::string& error);
    void ReadValue(const std::string& name, const std::string& value, std::string& error);
    void Check(std::string& error) const;
};

}  // namespace fw
