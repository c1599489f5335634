#pragma once

#include <cstdint>

namespace fw {

// What the stored "Scene" key says about the current scene family: the main menu writes its
// value each time its manager is created, a play each time its mission controller is.
enum class SceneMarker : std::int32_t {
    None = 0,
    MainMenu = 1,
    Gameplay = 2,
};

}  // namespace fw
