#include "ads/AdRetry.h"

#include <algorithm>

namespace fw {

namespace {
// Waits count down in exact frame deltas; anything this close to zero is due.
constexpr float kDueMargin = 1e-5f;
}  // namespace

void AdRetry::Failed() {
    remaining = wait;
    wait = std::min(wait * 2.0f, kLongestWaitSeconds);
}

void AdRetry::Filled() {
    wait = kFirstWaitSeconds;
    remaining.reset();
}

bool AdRetry::Due(float unscaledDelta) {
    if (!remaining) {
        return false;
    }
    *remaining -= unscaledDelta;
    if (*remaining > kDueMargin) {
        return false;
    }
    remaining.reset();
    return true;
}

}  // namespace fw
