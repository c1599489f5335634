#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>

#include "backends/sdl/GlFeatures.h"

namespace fw {

// A linked GLSL program. Sources are written once in the subset shared by desktop OpenGL 3.3
// and OpenGL ES 3.0; the dialect only picks the version line and default precisions.
//
// A program can be built at once (Build) or kept as text until it is first used (Prepare):
// the first screen then waits only for the programs it draws with, and the rest are built
// later by BuildWaiting, off the path to that first picture. Prepared programs belong to the
// thread, as its GL context does.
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
    // Keeps the sources, in the current context's dialect, for a build at the first Use.
    void Prepare(std::string_view vertexBody, std::string_view fragmentBody,
                 std::string_view defines = {});
    const std::string& Error() const { return error; }
    bool Waiting() const { return waiting; }

    // Builds a prepared program first if it is still waiting; false when it cannot be drawn
    // with.
    bool Use();
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    // Builds every prepared program of this thread still waiting for its first use; returns
    // the logs of those prepared programs that failed to build, empty when none did.
    static std::string BuildWaiting();
    // How many prepared programs of this thread wait for their first use.
    static std::size_t WaitingCount();

    static std::string Header(Dialect dialect);
    static Dialect CurrentDialect() {
        return GlFeatures::Embedded() ? Dialect::Embedded : Dialect::Desktop;
    }

  private:
    GLuint Compile(GLenum stage, const std::string& source);
    bool BuildPrepared();
    void Release();

    GLuint program = 0;
    std::string error;
    bool waiting = false;
    bool prepared = false;
    std::string vertexSource;
    std::string fragmentSource;
    std::string preparedDefines;
    Dialect preparedDialect = Dialect::Desktop;
};

}  // namespace fw
