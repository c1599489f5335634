#include "backends/sdl/DesktopWindow.h"

#include "backends/sdl/GlFeatures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fw {

namespace {
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
}  // namespace

DesktopWindow::~DesktopWindow() {
    Close();
}

DesktopWindow::Status DesktopWindow::Open(const std::string& title, glm::ivec2 size,
                                          bool fullscreen, Api api) {
    // Touches come as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool driverChosen = Set("SDL_VIDEODRIVER");
    if (!driverChosen && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return Status::NoDisplay;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return Status::NoDisplay;
    }
    videoStarted = true;
    // SDL falls back to drawing nowhere when no real display answers; that counts as none,
    // unless it was asked for by name (SDL_VIDEODRIVER=offscreen draws pictures without X).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display answered (SDL fell back to its " + driver + " driver)";
        return Status::NoDisplay;
    }
    const bool embedded = api == Api::Embedded;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, embedded ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        embedded ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Nothing draws with a stencil, and without one a depth clear writes whole values instead of
    // keeping the stencil's bits of every pixel.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // Antialiasing happens in an offscreen target, so the window needs no samples of its own.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(size.x, 1), std::max(size.y, 1), flags);
    if (!window) {
        error = SDL_GetError();
        return Status::NoOpenGL;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SDL_GetError();
        return Status::NoOpenGL;
    }
    SDL_GL_MakeCurrent(window, context);
    return Status::Ok;
}

void DesktopWindow::Close() {
    if (context) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }
}

glm::ivec2 DesktopWindow::WindowSize() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 DesktopWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float DesktopWindow::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) {
        return 96.0f;
    }
    return dpi;
}

void DesktopWindow::SetSwapInterval(int vSyncCount) {
    const int wanted = vSyncCount > 0 ? 1 : 0;
    if (wanted != swapInterval) {
        SDL_GL_SetSwapInterval(wanted);
        swapInterval = wanted;
    }
}

void DesktopWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

std::vector<std::uint8_t> DesktopWindow::ReadPixels(bool front) const {
    const glm::ivec2 size = DrawableSize();
    const auto stride = static_cast<std::size_t>(size.x) * 3;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (front && GlFeatures::Embedded()) {
        GlFeatures::NoteFallback("the shown picture cannot be read back; reading the last drawn");
        front = false;
    }
    glReadBuffer(front ? GL_FRONT : GL_BACK);
    // RGBA bytes are the one read format both OpenGL and OpenGL ES promise.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * 4 *
                                       static_cast<std::size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL's rows start at the bottom; pictures start at the top.
    std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = bottomUp.data() + static_cast<std::size_t>(size.x) * 4 *
                                                         static_cast<std::size_t>(size.y - 1 - y);
        std::uint8_t* to = rows.data() + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < size.x; ++x) {
            std::memcpy(to + x * 3, from + x * 4, 3);
        }
    }
    return rows;
}

}  // namespace fw
