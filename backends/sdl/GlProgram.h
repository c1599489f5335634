#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "backends/sdl/GlFeatures.h"

namespace fw {

// A linked GLSL program. Sources are written once in the subset shared by desktop OpenGL 3.3
// and OpenGL ES 3.0; the dialect only picks the version line and default precisions.
class GlProgram {
  public:
    enum class Dialect { Desktop, Embedded };

    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure returns false and keeps the driver's log in Error().
    // defines are extra "#define" lines placed after the version header. The dialect is the
    // current context's unless asked for.
    bool Build(std::string_view vertexBody, std::string_view fragmentBody,
               std::string_view defines = {}, Dialect dialect = CurrentDialect());
    const std::string& Error() const { return error; }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    static std::string Header(Dialect dialect);
    static Dialect CurrentDialect() {
        return GlFeatures::Embedded() ? Dialect::Embedded : Dialect::Desktop;
    }

  private:
    GLuint Compile(GLenum stage, const std::string& source);
    void Release();

    GLuint program = 0;
    std::string error;
};

}  // namespace fw
