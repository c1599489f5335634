/*
 * Compiles and links GLSL programs, either at once through Build or later from sources kept by
 * Prepare. Prepare lists the object in a per-thread vector; Use builds it on first need, and
 * BuildWaiting builds those still waiting. Both routes end in Build, which clears the waiting flag
 * before compiling and leaves program at 0 on failure. Prepare needs a current GL context as well,
 * since it settles the dialect there and then.
 */
#include "backends/sdl/GlProgram.h"

#include <algorithm>
#include <vector>

namespace fw {

namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

// This thread's prepared programs, built or not, for BuildWaiting to visit.
std::vector<GlProgram*>& Prepared() {
    thread_local std::vector<GlProgram*> programs;
    return programs;
}
}  // namespace

GlProgram::~GlProgram() {
    // BuildWaiting would otherwise follow a dangling pointer. The list is thread-local, so a
    // prepared program has to be destroyed on the thread that prepared it.
    if (prepared) {
        std::erase(Prepared(), this);
    }
    Release();
}

std::string GlProgram::Header(Dialect dialect) {
    if (dialect == Dialect::Desktop) {
        return "#version 330 core\n";
    }
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

void GlProgram::Prepare(std::string_view vertexBody, std::string_view fragmentBody,
                        std::string_view defines) {
    Release();
    error.clear();
    vertexSource = vertexBody;
    fragmentSource = fragmentBody;
    preparedDefines = defines;
    preparedDialect = CurrentDialect();
    waiting = true;
    // The flag stays set after a build, so preparing the same object again does not list it twice.
    if (!prepared) {
        Prepared().push_back(this);
        prepared = true;
    }
}

bool GlProgram::Use() {
    if (waiting && !BuildPrepared()) {
        return false;
    }
    // After an earlier failed build, program is 0 here: this unbinds whatever was in use and
    // returns false without building again.
    glUseProgram(program);
    return program != 0;
}

bool GlProgram::BuildPrepared() {
    return Build(vertexSource, fragmentSource, preparedDefines, preparedDialect);
}

std::string GlProgram::BuildWaiting() {
    std::string failures;
    for (GlProgram* program : Prepared()) {
        if (program->waiting) {
            program->BuildPrepared();
        }
        // Errors of programs that already failed in Use are gathered too, and come back on each
        // call.
        failures += program->error;
    }
    return failures;
}

std::size_t GlProgram::WaitingCount() {
    const std::vector<GlProgram*>& programs = Prepared();
    return static_cast<std::size_t>(std::count_if(programs.begin(), programs.end(),
                                                  [](const GlProgram* p) { return p->waiting; }));
}

bool GlProgram::Build(std::string_view vertexBody, std::string_view fragmentBody,
                      std::string_view defines, Dialect dialect) {
    Release();
    error.clear();
    waiting = false;
    const std::string prefix = Header(dialect) + std::string(defines) + "\n#line 1\n";
    const GLuint vertex = Compile(GL_VERTEX_SHADER, prefix + std::string(vertexBody));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, prefix + std::string(fragmentBody));
    // Both stages are compiled before this test, so one failed build reports both logs;
    // glDeleteShader ignores 0.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The log has to be read before Release deletes the program that holds it.
        error = "link: " + InfoLog(program, true);
        Release();
        return false;
    }
    return true;
}

GLuint GlProgram::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) {
        return shader;
    }
    error += (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

void GlProgram::Release() {
    if (program != 0) {
        glDeleteProgram(program);
        program = 0;
    }
}

}  // namespace fw
