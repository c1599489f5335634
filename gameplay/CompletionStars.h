#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "state/PlayRecords.h"

namespace fw {

class GameObject;
class Text;

// The completion panel's stars, time and best time: the stars the finish earned light up one by
// one, each with the star click, and a time that beat the best says so.
class CompletionStars : public Behaviour {
  public:
    void Award(const PlayRecords::Finish& finish);
    int StarsLit() const { return lit; }

    std::array<Text*, 3> stars{};
    Text* timeText = nullptr;
    Text* bestText = nullptr;
    GameObject* newBest = nullptr;
    GameObject* relaxedMark = nullptr;
    glm::vec4 litColor{1.0f, 0.8f, 0.1f, 1.0f};
    glm::vec4 unlitColor{0.55f, 0.55f, 0.55f, 1.0f};
    float interval = 0.4f;  // seconds between two stars

  private:
    Routine LightStars(int count);

    int lit = 0;
};

}  // namespace fw
