#pragma once

namespace fw {

class Image;

// The fill rule of the hold-to-fill tasks: while the button is held the bar gains half of the
// frame's scaled time, so an empty bar fills in two seconds; the bar clamps to 0..1.
class HoldToFill {
  public:
    static constexpr float kFillRate = 0.5f;

    // Adds one frame of holding; true on the frame that fills the bar. A full bar is left alone.
    static bool Fill(Image& bar, float deltaTime);
};

}  // namespace fw
