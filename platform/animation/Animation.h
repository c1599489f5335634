#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

// A simple looping clip that plays while the behaviour is switched on, in scaled time: a spin
// about a local axis, a bob or a pulse about the object's rest pose, or keyframed local poses.
// Switching it on plays the clip from its start. Switching it off stops it; a bob or a pulse
// puts the object back at its rest pose, a spin or keyframes leave it where it is. The rest pose
// is the object's local pose when the animation first wakes.
class Animation : public Cloneable<Animation, Behaviour> {
  public:
    enum class Motion { None, Spin, Bob, Pulse, Keyframes };

    // A local pose at a time in seconds from the clip's start.
    struct Keyframe {
        float time = 0.0f;
        glm::vec3 localPosition{0.0f};
        glm::vec3 localEulerAngles{0.0f};
        glm::vec3 localScale{1.0f};
    };

    void SetSpin(glm::vec3 axis, float degreesPerSecond);
    // Moves between rest - offset and rest + offset, once every period seconds.
    void SetBob(glm::vec3 offset, float period);
    // Scales between rest * (1 - amount) and rest * (1 + amount), once every period seconds.
    void SetPulse(float amount, float period);
    // Keys in time order; the clip loops at the last key's time.
    void SetKeyframes(std::vector<Keyframe> keys);

    Motion GetMotion() const { return motion; }
    // Seconds since the clip last started.
    float Time() const { return time; }

    void Awake() override;
    void OnEnable() override { time = 0.0f; }
    void OnDisable() override;
    void Update() override;

  private:
    float Wave() const;
    void ApplyKeyframes();

    Motion motion = Motion::None;
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 0.0f;
    glm::vec3 offset{0.0f};
    float amount = 0.0f;
    float period = 1.0f;
    std::vector<Keyframe> keys;
    glm::vec3 restPosition{0.0f};
    glm::vec3 restScale{1.0f};
    float time = 0.0f;
};

}  // namespace fw
