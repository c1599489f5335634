/*
 * Runs the state machine and turns the current state's path into movement. Update is the driver:
 * it enters the default state on its first call with a state to enter, lets TakeTransition switch
 * states, then has Advance move the object. Enter measures the route once, and Advance then keeps
 * only a distance along it, which PointAt converts to a position and Place writes to the
 * transform. States are tracked by index, so the name lookups happen when a transition is taken.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace fw {

namespace {
// Travelled is a running sum and can land a hair short of the route's end. With this margin,
// 0.999995 of a route of length 1 counts as arrived instead of costing one more frame.
constexpr double kArrivalMargin = 1e-5;
}  // namespace

// The playback fields keep their initial values, so the copy enters its default state on its own
// first Update and builds a route from its own position.
Animator::Animator(const Animator& other)
    : Cloneable(other),
      parameters(other.parameters),
      states(other.states),
      defaultState(other.defaultState) {}

// Adding a name that exists already overwrites its value.
void Animator::AddBool(std::string name, bool initial) {
    parameters[std::move(name)] = initial;
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto it = parameters.find(name);
    if (it == parameters.end()) {
        GetEngine().Log("Animator on '" + Owner().Name() + "' has no parameter '" +
                        std::string(name) + "'");
        return;
    }
    it->second = value;
}

// Since an undeclared name reads as false, a condition that wants false holds for it.
bool Animator::GetBool(std::string_view name) const {
    const auto it = parameters.find(name);
    return it != parameters.end() && it->second;
}

bool Animator::HasParameter(std::string_view name) const {
    return parameters.find(name) != parameters.end();
}

AnimatorState& Animator::AddState(std::string name) {
    return states.emplace_back(std::move(name));
}

AnimatorState* Animator::FindState(std::string_view name) {
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&](const AnimatorState& s) { return s.Name() == name; });
    return it == states.end() ? nullptr : &*it;
}

void Animator::SetDefaultState(std::string_view name) {
    if (const AnimatorState* state = FindState(name)) {
        defaultState = static_cast<std::size_t>(state - &states.front());
    }
}

// Returns a reference, so the case without states needs a string that outlives the call.
const std::string& Animator::CurrentState() const {
    static const std::string none;
    if (states.empty()) {
        return none;
    }
    return states[entered ? current : defaultState].Name();
}

// Transitions come before movement, so a newly entered state already moves in this frame. A path
// that ends in Advance can release an afterDone transition in the next Update at the earliest.
void Animator::Update() {
    if (states.empty()) {
        return;
    }
    if (!entered) {
        Enter(defaultState);
    }
    TakeTransition();
    Advance(GetTime().DeltaTime());
}

// With no conditions, all_of is true: such a transition fires at the first chance, or as soon as
// the path is done when afterDone is set.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.afterDone && !done) {
        return false;
    }
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [&](const AnimatorTransition::Condition& c) { return GetBool(c.parameter) == c.value; });
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : states[current].Transitions()) {
        if (!Holds(transition)) {
            continue;
        }
        const auto target = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) {
            return s.Name() == transition.target;
        });
        if (target == states.end()) {
            GetEngine().Log("Animator on '" + Owner().Name() + "' has no state '" +
                            transition.target + "'");
            // An unknown target does not block the transitions after it; they are still tried.
            continue;
        }
        Enter(static_cast<std::size_t>(target - states.begin()));
        // Stopping after one switch keeps two states that lead to each other from looping within a
        // frame.
        return;
    }
}

// Entering the state that is already current restarts its path from where the object now stands.
void Animator::Enter(std::size_t index) {
    entered = true;
    current = index;
    route.clear();
    routeLength = 0.0;
    travelled = 0.0;
    const std::optional<AnimationPath>& path = states[index].Path();
    done = !path || path->waypoints.empty();
    if (done) {
        return;
    }
    const Transform& transform = GetTransform();
    // The start must be in the same space as the waypoints, because Place writes the result back
    // in that space.
    route.push_back(path->space == AnimationPath::Space::World ? transform.Position()
                                                               : transform.LocalPosition());
    route.insert(route.end(), path->waypoints.begin(), path->waypoints.end());
    // From (0,0,0) through (3,0,0) and (3,0,4) the length is 3 + 4 = 7.
    for (std::size_t i = 1; i < route.size(); ++i) {
        routeLength += glm::distance(route[i - 1], route[i]);
    }
}

void Animator::Advance(float delta) {
    if (done) {
        return;
    }
    // Enter leaves done set for a state without a path, so the path is present here.
    const AnimationPath& path = *states[current].Path();
    travelled += static_cast<double>(path.speed) * delta;
    if (travelled + kArrivalMargin >= routeLength) {
        // Clamping to the full length puts the object on the last waypoint, not past it.
        travelled = routeLength;
        done = true;
    }
    glm::vec3 direction{0.0f};
    const glm::vec3 position = PointAt(travelled, direction);
    Place(position, path.faceAlongPath ? direction : glm::vec3(0.0f));
}

// Walks the segments, using up the distance. On segments of 3 and 4, a distance of 5 leaves 2 for
// the second, halfway along it. Direction is left as passed in when no segment has any length.
glm::vec3 Animator::PointAt(double distance, glm::vec3& direction) const {
    double left = distance;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const glm::vec3 segment = route[i] - route[i - 1];
        const double length = glm::length(segment);
        // Repeated points give a segment without direction, and dividing by its length would give
        // NaN.
        if (length <= 0.0) {
            continue;
        }
        direction = segment / static_cast<float>(length);
        // The last segment takes whatever is left, so rounding in the sums cannot run past its
        // end.
        if (left <= length || i + 1 == route.size()) {
            const double along = std::min(left, length);
            return route[i - 1] + direction * static_cast<float>(along);
        }
        left -= length;
    }
    return route.back();
}

void Animator::Place(glm::vec3 position, glm::vec3 direction) {
    Transform& transform = GetTransform();
    const AnimationPath::Space space = states[current].Path()->space;
    if (space == AnimationPath::Space::World) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
    // A zero direction, or a purely vertical one, has no heading, so the object keeps its
    // rotation.
    const float flat = std::hypot(direction.x, direction.z);
    if (flat < 1e-6f) {
        return;
    }
    // Travel along +z gives a yaw of 0 and along +x 90 degrees. Climbing does not tilt the object,
    // and any earlier pitch or roll is replaced.
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    const glm::quat facing = Transform::QuatFromEuler({0.0f, yaw, 0.0f});
    if (space == AnimationPath::Space::World) {
        transform.SetRotation(facing);
    } else {
        transform.SetLocalRotation(facing);
    }
}

}  // namespace fw
