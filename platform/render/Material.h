#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace fw {

// A surface look: a colour, and an emission that makes it glow (used for highlights).
// Renderers share materials, so changing one repaints every renderer that holds it.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};

    static std::shared_ptr<Material> Make(std::string name, glm::vec4 color,
                                          glm::vec3 emission = glm::vec3(0.0f)) {
        return std::make_shared<Material>(Material{std::move(name), color, emission});
    }
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace fw
