#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"

namespace fw {

enum class FillMethod { None, Horizontal, Radial360 };
// Where filling starts: Left or Right for a horizontal fill; Bottom, Right, Top or Left (the
// angle the sweep starts from) for a radial one.
enum class FillOrigin { Left, Right, Bottom, Top };

// A coloured rectangle, optionally showing a sprite (a name the renderer maps to a picture)
// and partly filled (progress bars, timers). With raycastTarget it takes pointer presses.
class Image : public Cloneable<Image, Component> {
  public:
    glm::vec4 color{1.0f};
    std::string sprite;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    bool raycastTarget = true;

    void SetFillAmount(float amount) {
        fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
    }
};

}  // namespace fw
