#pragma once

namespace fw {

// A banner's size in density-independent pixels.
struct BannerSize {
    int width = 0;
    int height = 0;
    bool operator==(const BannerSize&) const = default;
};

}  // namespace fw
