#pragma once

#include <sys/types.h>

#include <glm/vec2.hpp>
#include <string>

namespace fw {

// An Xvfb server run as a child process, for drawing real frames where there is no screen
// (tests, benchmarks, CI). Xvfb picks a free display number itself and reports it once it
// accepts connections, so nothing here guesses numbers or sleeps.
class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Whether an Xvfb program is on the PATH.
    static bool Available();
    // Starts the server with one screen of the given size; false (see Error()) on failure.
    bool Start(glm::ivec2 screen = {1920, 1080}, int timeoutMilliseconds = 10000);
    // ":N", for DISPLAY.
    const std::string& Name() const { return name; }
    const std::string& Error() const { return error; }
    void Stop();

  private:
    pid_t child = -1;
    std::string name;
    std::string error;
};

}  // namespace fw
