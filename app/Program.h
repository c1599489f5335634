#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fw {

class CommandLine;
class SqlitePreferenceStore;

// The furrowick program: reads the command line and runs the game headless or in a window.
// Exits 0 after a good run and 2, with one line on stderr, when it cannot run as asked.
class Program {
  public:
    static int Run(int argc, char** argv);

    static constexpr int kCannotRun = 2;
    static constexpr int kLayoutFaults = 1;
    static constexpr int kInvariantBroken = 1;
    static constexpr int kMonkeyFrames = 3600;
    // Apart from the windowed run's own codes (3 to 5), so a stall is never taken for them.
    static constexpr int kAutoplayStalled = 6;
    static constexpr float kFrameDelta = 1.0f / 60.0f;

  private:
    static int RunHeadless(const CommandLine& line);
    static int RunDesktop(const CommandLine& line);
    // Plays the campaign headless; 0 once it is complete, kAutoplayStalled when stuck.
    // (In a window the same, and 0 as well when the person closes the window.)
    static int RunAutoplay(const CommandLine& line);
    // Prints one line per layout fault on stdout; kLayoutFaults when there is any, else 0.
    static int RunLayoutCheck(const CommandLine& line);
    // Pictures each place the layout check starts from in a window, one PNG file each.
    static int RunLayoutPictures(const CommandLine& line);
    // Lets the random player loose; kInvariantBroken, with its report on stdout, when the game
    // broke one of its rules, else 0.
    static int RunMonkey(const CommandLine& line);
    static int Fail(std::string_view message);
    // The store at --prefs or the default place; null with the reason when it cannot be used.
    static std::unique_ptr<SqlitePreferenceStore> OpenStore(const CommandLine& line,
                                                            std::string& error);
};

}  // namespace fw
