#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Image;

// The screen fade: each time its object is shown, its image darkens to black, stays black
// while the world changes behind it, clears again and hides its object. It counts scaled time,
// as do the delayed calls that change the world at the darkest moment.
class FadeThroughBlack : public Behaviour {
  public:
    // The image is fully black from this long after the fade starts...
    static constexpr float kDarkFrom = 0.5f;
    // ...until this long after it, and clear again when the fade ends.
    static constexpr float kDarkUntil = 0.7f;
    static constexpr float kClearAt = 1.2f;

    void OnEnable() override;
    void Update() override;

    Image* image = nullptr;

  private:
    void SetDarkness(float alpha);

    float time = 0.0f;
};

}  // namespace fw
