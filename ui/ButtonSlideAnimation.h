#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class RectTransform;

enum class SlideFrom { Left = 0, Right = 1, Top = 2, Buttom = 3 };

// Slides a control in from one edge of the screen onto the place the scene gave it. The slide
// moves in unscaled time, so it plays on a paused menu; it ends 2 seconds of scaled time after
// its first frame, arrived or not.
class ButtonSlideAnimation : public Behaviour {
  public:
    ButtonSlideAnimation() { Invokable("StopAnimation", &ButtonSlideAnimation::StopAnimation); }

    SlideFrom slideFrom = SlideFrom::Left;
    bool actWhenEnabled = true;
    RectTransform* getRect = nullptr;
    glm::vec2 originalPosition{0.0f};
    bool actNow = false;
    bool endedAnimation = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void Animate();
    void SetOffset();

    static constexpr float kSpeed = 4000.0f;  // canvas units per unscaled second
    static constexpr float kSideOffset = 2000.0f;
    static constexpr float kVerticalOffset = 1000.0f;
    static constexpr float kSnapDistance = 0.05f;
    static constexpr float kStopDelay = 2.0f;

  private:
    void StopAnimation();
};

}  // namespace fw
