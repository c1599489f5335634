#pragma once

#include <SDL.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace fw {

// The SDL window with its OpenGL 3.3 core context, or with an OpenGL ES 3.0 one as a phone
// has. Owns SDL's video subsystem for its life.
class DesktopWindow {
  public:
    enum class Status { Ok, NoDisplay, NoOpenGL };

    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    enum class Api { Desktop, Embedded };

    Status Open(const std::string& title, glm::ivec2 size, bool fullscreen, Api api = Api::Desktop);
    const std::string& Error() const { return error; }

    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    float Dpi() const;
    // 0 turns vertical sync off; n > 0 waits for the display's refresh (SDL knows no n > 1).
    void SetSwapInterval(int vSyncCount);
    void Swap();
    // The back buffer (or, with front, the shown picture) as RGB rows, top row first.
    std::vector<std::uint8_t> ReadPixels(bool front = false) const;

  private:
    void Close();

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    int swapInterval = -1;
    std::string error;
};

}  // namespace fw
