/*
 * Turns the lines of a run into console output, printed one by one or, in bar mode, with completed
 * plays counted into a bar that is redrawn over itself.
 */
#include "play/AutoplayProgress.h"

#include <algorithm>

#include "play/PlayLedger.h"

namespace fw {

AutoplayProgress::AutoplayProgress(std::FILE* out, bool bar) : out(out), bar(bar) {}

void AutoplayProgress::Start(int playsDone, int plays) {
    done = playsDone;
    // At least 1, because Draw divides by it.
    total = std::max(plays, 1);
    if (bar) {
        Draw();
    }
}

void AutoplayProgress::Say(const std::string& line) {
    const bool play = line.find(PlayLedger::kCompleted) != std::string::npos;
    if (bar && play) {
        ++done;
        Draw();
        return;
    }
    // Each line goes out at once, so whoever watches the run sees it as it happens.
    std::fprintf(out, "%s%s\n", drawn ? "\n" : "", line.c_str());
    drawn = false;
    std::fflush(out);
}

void AutoplayProgress::Draw() {
    const int shown = std::clamp(done, 0, total);
    // Whole cells, rounded down: 7 of 20 plays fill 7 * 30 / 20 = 10 cells of 30.
    const int filled = shown * kBarWidth / total;
    std::fprintf(
        out, "\r[%s%s] %d/%d plays", std::string(static_cast<std::size_t>(filled), '#').c_str(),
        std::string(static_cast<std::size_t>(kBarWidth - filled), '.').c_str(), shown, total);
    drawn = true;
    std::fflush(out);
}

}  // namespace fw
