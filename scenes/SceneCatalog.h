#pragma once

#include "platform/core/SceneRegistry.h"

namespace fw {

// Registers every scene of the game under its name.
void RegisterAllScenes(SceneRegistry& registry);

}  // namespace fw
