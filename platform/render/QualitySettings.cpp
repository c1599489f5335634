#include "platform/render/QualitySettings.h"

#include <algorithm>

namespace fw {

void QualitySettings::SetQualityLevel(int value) {
    level = std::clamp(value, 0, 2);
}

}  // namespace fw
