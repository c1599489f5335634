#pragma once

#include <cstdint>

namespace fw {

// Holds a loop that steps fixed frames to the wall clock: each frame ends its length after the
// one before, on SDL's performance counter.
class FramePacer {
  public:
    // Waits out what is left of a frame of seconds. A short oversleep is made up in the next
    // frame; a frame that ran late starts the count afresh rather than hurrying the ones after.
    void Pace(double seconds);

  private:
    std::uint64_t due = 0;  // performance-counter tick at which the next frame should end
};

}  // namespace fw
