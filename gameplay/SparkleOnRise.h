#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

// Bursts the particle system on its object each time one of the watched amounts rises (a
// checkpoint passed, coins or XP earned), over the spot `where` names. It polls the amounts
// themselves, so it sparkles whoever changed them.
class SparkleOnRise : public Behaviour {
  public:
    void Start() override;
    void Update() override;

    std::vector<std::function<std::int64_t()>> amounts;
    std::function<glm::vec3()> where;
    int burst = 24;

  private:
    std::vector<std::int64_t> last;
};

}  // namespace fw
