#pragma once

namespace fw {

class Image;
class Input;

// The fill rule of the hold-to-fill tasks: while the button is held the bar gains half of the
// frame's scaled time, so an empty bar fills in two seconds; the bar clamps to 0..1.
class HoldToFill {
  public:
    static constexpr float kFillRate = 0.5f;

    // Adds one frame of holding; true on the frame that fills the bar. A full bar is left alone.
    static bool Fill(Image& bar, float deltaTime);
    // Whether a hold that began on the task's button still goes on this frame; a release of the
    // primary pointer ends it and clears the flag.
    static bool StillHeld(bool& held, const Input& input);
};

}  // namespace fw
