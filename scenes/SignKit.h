#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fw {

class MeshKit;

// The signs of the farm's chore places: a cream board in a frame with a picture that names the
// place, hung on a wall or standing on two posts. Each board's face looks along -z.
class SignKit {
  public:
    enum class Picture { MilkCans, Spanner, Eggs, Cow, Sheep, Logs, Onions, Grain };

    static constexpr glm::vec3 kBoard{5.4f, 1.7f, 0.16f};
    // Pictures are drawn at this scale on the board, so they read from across the yard.
    static constexpr float kIcon = 1.5f;

    // A board whose middle is at `at`, framed in `trim`; gives where its picture goes.
    static glm::vec3 Board(MeshKit& kit, glm::vec3 at, glm::vec4 trim);
    // A board on two posts standing on the ground at `foot`, its face high enough to be read
    // over a fence from a cab.
    static void Post(MeshKit& kit, glm::vec3 foot, glm::vec4 trim, Picture picture);
    // Draws the picture alone, on the face of a board whose front is at `at`.
    static void Draw(MeshKit& kit, glm::vec3 at, Picture picture);
};

}  // namespace fw
