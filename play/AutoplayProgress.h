#pragma once

#include <cstdio>
#include <string>

namespace fw {

// What the autoplay run prints: one line per play for a log or a pipe, or a single bar of plays
// done, redrawn in place, on a terminal. The closing summary is always a line of its own.
class AutoplayProgress {
  public:
    AutoplayProgress(std::FILE* out, bool bar);

    // The plays already done when this run began, out of the campaign's total.
    void Start(int done, int total);
    void Say(const std::string& line);

    static constexpr int kBarWidth = 30;

  private:
    void Draw();

    std::FILE* out;
    bool bar;
    bool drawn = false;
    int done = 0;
    int total = 0;
};

}  // namespace fw
