#include "backends/headless/HeadlessApplication.h"

#include <algorithm>
#include <cstdio>

namespace fw {

namespace {
// Bounds what a long headless run keeps; the newest lines are the useful ones.
constexpr std::size_t kMaxLogLines = 4096;
}  // namespace

void HeadlessApplication::Log(std::string_view line) {
    if (echo) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    if (logLines.size() >= kMaxLogLines) {
        logLines.erase(logLines.begin(), logLines.begin() + kMaxLogLines / 2);
    }
    logLines.emplace_back(line);
}

bool HeadlessApplication::Logged(std::string_view text) const {
    return std::any_of(logLines.begin(), logLines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace fw
