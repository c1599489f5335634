/*
 * Runs Xvfb as a child process and learns its display number through a pipe. Start stops any
 * earlier server, spawns the new one with the pipe's write end, then waits for the number and
 * turns it into a name such as ":99". Stop ends and reaps the child; the destructor and a failed
 * wait go through it too, so no child outlives its object.
 */
#include "backends/sdl/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

extern char** environ;

namespace fw {

namespace {

// Tries each colon-separated directory in turn. The last one has no colon: find gives npos, substr
// then takes the whole rest, and the loop ends.
bool OnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string candidate =
            std::string(rest.substr(0, colon)) + "/" + std::string(program);
        if (access(candidate.c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return false;
}

// Reads what Xvfb writes to the display pipe: the display number and a newline.
std::string ReadDisplayNumber(int fd, int timeoutMilliseconds) {
    std::string number;
    pollfd waiting{fd, POLLIN, 0};
    // The timeout applies to each wait for a character, not to the whole number. End of file also
    // ends the loop, so a server that dies early gives an empty string.
    while (poll(&waiting, 1, timeoutMilliseconds) > 0) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    return number;
}

}  // namespace

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

bool VirtualDisplay::Available() {
    return OnPath("Xvfb");
}

bool VirtualDisplay::Start(glm::ivec2 screen, int timeoutMilliseconds) {
    Stop();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = "no pipe for Xvfb";
        return false;
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    const std::string geometry = std::to_string(screen.x) + "x" + std::to_string(screen.y) + "x24";
    std::vector<std::string> args{"Xvfb",   "-displayfd", fd,    "-screen", "0",
                                  geometry, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&child, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, the child's exit shows up as end of file in
    // ReadDisplayNumber.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        child = -1;
        error = "could not start Xvfb";
        return false;
    }
    const std::string number = ReadDisplayNumber(pipeEnds[0], timeoutMilliseconds);
    close(pipeEnds[0]);
    if (number.empty()) {
        Stop();
        error = "Xvfb did not report a display";
        return false;
    }
    name = ":" + number;
    return true;
}

void VirtualDisplay::Stop() {
    // kill with -1 would signal every process it may reach, so the "no child" value must never get
    // there.
    if (child > 0) {
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
    }
    child = -1;
    name.clear();
}

}  // namespace fw
