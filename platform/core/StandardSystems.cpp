/*
 * Builds the quality settings, physics, pointer event, layout guide, audio and ad pump systems in
 * that fixed order, giving each a reference to the engine and passing its ownership to the engine,
 * so nothing is kept here.
 */
#include "platform/core/StandardSystems.h"

#include "platform/ads/AdSdkPump.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutGuide.h"

namespace fw {

void InstallStandardSystems(Engine& engine) {
    engine.AddSystem(std::make_unique<QualitySettings>(engine));
    engine.AddSystem(std::make_unique<PhysicsWorld>(engine));
    engine.AddSystem(std::make_unique<EventSystem>(engine));
    engine.AddSystem(std::make_unique<LayoutGuide>(engine));
    engine.AddSystem(std::make_unique<AudioSystem>(engine));
    engine.AddSystem(std::make_unique<AdSdkPump>(engine));
}

}  // namespace fw
