#pragma once

#include <string>

namespace fw {

// What a full-screen ad loader is asked to load.
struct AdRequestConfiguration {
    std::string adUnitId;
};

}  // namespace fw
