#pragma once

#include <string>
#include <vector>

namespace fw {

// A way out of an animator state: taken once every condition holds, and, with afterDone, once
// the state's path has ended too.
struct AnimatorTransition {
    struct Condition {
        std::string parameter;
        bool value = true;
    };

    std::string target;
    std::vector<Condition> conditions;
    bool afterDone = false;
};

}  // namespace fw
