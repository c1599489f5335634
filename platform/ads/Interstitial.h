#pragma once

#include "platform/ads/FullScreenAd.h"

namespace fw {

// A full-screen ad shown at a break in play.
class Interstitial : public FullScreenAd {};

}  // namespace fw
