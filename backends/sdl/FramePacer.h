#pragma once

#include <cstdint>

namespace fw {

// Holds a loop that steps fixed frames to the wall clock: each frame ends its length after the
// one before, on SDL's performance counter.
class FramePacer {
  public:
    // Waits out what is left of a frame of seconds. What a frame loses to an oversleep or to
    // running past its end is made up by the frames after it, so a busy machine whose frames
    // fit on average still holds the rate; a frame a whole length late starts the count afresh
    // rather than hurrying the ones after.
    void Pace(double seconds);
    // The ticks to wait when a frame of `length` ticks has its work done at `now`.
    std::uint64_t WaitAt(std::uint64_t now, std::uint64_t length);

  private:
    std::uint64_t due = 0;  // performance-counter tick at which the next frame should end
};

}  // namespace fw
