#pragma once

#include <string_view>

namespace fw {

// What the current GL context is (desktop OpenGL 3.3 or OpenGL ES 3.0, as a phone has) and
// the one place that says, once per process, when a desktop feature falls back on ES.
class GlFeatures {
  public:
    // True on an OpenGL ES context. Needs a current context.
    static bool Embedded();
    // Writes "OpenGL ES: <line>" to the console log the first time it is given that line.
    static void NoteFallback(std::string_view line);
};

}  // namespace fw
