#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "play/AutoplayProgress.h"

namespace fw {
namespace {

// Everything a run printed, through a memory stream in place of stdout.
std::string Printed(bool bar, int done, int total, const std::vector<std::string>& lines) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    AutoplayProgress progress(out, bar);
    progress.Start(done, total);
    for (const std::string& line : lines) {
        progress.Say(line);
    }
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

const std::vector<std::string> kRun{"mission 1 level 3 fertilize: completed, 0:40 of game time",
                                    "mission 1 level 4 water: completed, 0:41 of game time",
                                    "4 plays completed in 1:21; campaign complete"};

TEST(AutoplayProgressTest, APipeGetsOneLinePerPlayAndTheSummary) {
    EXPECT_EQ(Printed(false, 2, 4, kRun), kRun[0] + "\n" + kRun[1] + "\n" + kRun[2] + "\n");
}

std::string Bar(int filled, const std::string& count) {
    return "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(AutoplayProgress::kBarWidth - filled), '.') + "] " +
           count + " plays";
}

TEST(AutoplayProgressTest, ATerminalGetsOneBarRedrawnPerPlayThenTheSummaryOnItsOwnLine) {
    EXPECT_EQ(Printed(true, 2, 4, kRun),
              Bar(15, "2/4") + Bar(22, "3/4") + Bar(30, "4/4") + "\n" + kRun[2] + "\n");
    // A store with more done than the campaign holds never draws past the end of the bar.
    EXPECT_EQ(Printed(true, 9, 4, {}), Bar(30, "4/4"));
}

}  // namespace
}  // namespace fw
