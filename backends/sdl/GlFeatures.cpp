/*
 * Asks epoxy whether the current context is OpenGL ES, and prints each distinct fallback message
 * to stderr once.
 */
#include "backends/sdl/GlFeatures.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace fw {

bool GlFeatures::Embedded() {
    return !epoxy_is_desktop_gl();
}

void GlFeatures::NoteFallback(std::string_view line) {
    static std::mutex guard;
    // The transparent comparator lets contains look up a string_view without building a string.
    static std::set<std::string, std::less<>> said;
    const std::scoped_lock lock(guard);
    if (said.contains(line)) {
        return;
    }
    said.emplace(line);
    std::fprintf(stderr, "furrowick: OpenGL ES: %.*s\n", static_cast<int>(line.size()),
                 line.data());
}

}  // namespace fw
