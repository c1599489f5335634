/*
 * Names the seven screen anchors a banner can take and turns each into fixed text at compile time
 * or at run time.
 */
#pragma once

#include <string_view>

namespace fw {

// Where on the screen a banner sits.
enum class BannerPosition {
    TopCenter,
    TopLeft,
    TopRight,
    Center,
    BottomCenter,
    BottomLeft,
    BottomRight
};

constexpr std::string_view BannerPositionName(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopCenter:
            return "TopCenter";
        case BannerPosition::TopLeft:
            return "TopLeft";
        case BannerPosition::TopRight:
            return "TopRight";
        case BannerPosition::Center:
            return "Center";
        case BannerPosition::BottomCenter:
            return "BottomCenter";
        case BannerPosition::BottomLeft:
            return "BottomLeft";
        case BannerPosition::BottomRight:
            return "BottomRight";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer; a new
    // enumerator also needs its own case above.
    return "Unknown";
}

}  // namespace fw
