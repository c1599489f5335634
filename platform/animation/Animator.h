#pragma once

#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorState.h"
#include "platform/core/Behaviour.h"

namespace fw {

// A state machine switched by named boolean parameters. Each Update (scaled time) it takes at
// most one transition out of the current state, then moves the object along the state's path.
// The first state added is where it starts, on its first Update. Switching the animator off
// freezes it where it is; switching it on again carries on from there.
class Animator : public Cloneable<Animator, Behaviour> {
  public:
    Animator() = default;
    // A copy takes the parameters and states and starts afresh.
    Animator(const Animator& other);

    // Declares a parameter; SetBool on an undeclared name is logged and ignored.
    void AddBool(std::string name, bool initial = false);
    void SetBool(std::string_view name, bool value);
    // False for an undeclared name.
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // The reference stays valid as more states are added.
    AnimatorState& AddState(std::string name);
    AnimatorState* FindState(std::string_view name);
    void SetDefaultState(std::string_view name);

    // The state it is in, or the one it will start in; empty with no states.
    const std::string& CurrentState() const;
    // Whether the current state's path has ended (always, for a state without one).
    bool CurrentStateDone() const { return done; }

    void Update() override;

  private:
    bool Holds(const AnimatorTransition& transition) const;
    void TakeTransition();
    void Enter(std::size_t index);
    void Advance(float delta);
    glm::vec3 PointAt(double distance, glm::vec3& direction) const;
    void Place(glm::vec3 position, glm::vec3 direction);

    std::map<std::string, bool, std::less<>> parameters;
    std::deque<AnimatorState> states;
    std::size_t defaultState = 0;
    // Playback: which state, and how far along its route.
    bool entered = false;
    std::size_t current = 0;
    std::vector<glm::vec3> route;
    double routeLength = 0.0;
    double travelled = 0.0;
    bool done = true;
};

}  // namespace fw
