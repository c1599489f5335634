#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimationPath.h"
#include "platform/animation/AnimatorTransition.h"

namespace fw {

// One state of an Animator: an optional path that carries the object, and the transitions out
// of it, tried in the order they were added. A state without a path is done at once.
class AnimatorState {
  public:
    explicit AnimatorState(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::optional<AnimationPath>& Path() const { return path; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions; }

    AnimatorState& SetPath(AnimationPath value) {
        path = std::move(value);
        return *this;
    }
    AnimatorState& AddTransition(AnimatorTransition transition) {
        transitions.push_back(std::move(transition));
        return *this;
    }

  private:
    std::string name;
    std::optional<AnimationPath> path;
    std::vector<AnimatorTransition> transitions;
};

}  // namespace fw
