#pragma once

namespace fw {

class Engine;

// Adds the engine systems every game runs with: physics, pointer routing, audio.
void InstallStandardSystems(Engine& engine);

}  // namespace fw
