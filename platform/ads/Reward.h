#pragma once

#include <string>

namespace fw {

// What a rewarded ad grants when it was watched through.
struct Reward {
    int amount = 0;
    std::string type;
};

}  // namespace fw
