#pragma once

#include <optional>

namespace fw {

// When a wrapper asks the ad network again after a load that came back empty (offline, or no
// ad to fill): a second after the first failure, twice as long after each failure that
// follows, never longer than a minute, and from the start again once an ad fills. The wait is
// in real time, so it runs on while play is paused.
class AdRetry {
  public:
    static constexpr float kFirstWaitSeconds = 1.0f;
    static constexpr float kLongestWaitSeconds = 60.0f;

    // A load failed: the next attempt is due after the current wait, and the wait doubles.
    void Failed();
    // An ad filled: the next failure waits the shortest time again.
    void Filled();
    // A request made for another reason takes the place of the attempt that was due.
    void Cancel() { remaining.reset(); }
    bool Waiting() const { return remaining.has_value(); }
    // Moves the wait on; true, once, when the attempt is due.
    bool Due(float unscaledDelta);

  private:
    float wait = kFirstWaitSeconds;
    std::optional<float> remaining;
};

}  // namespace fw
