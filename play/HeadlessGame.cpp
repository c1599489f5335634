/*
 * Wires a store, a headless device and application, and optional ads into one engine, built last
 * because it takes them all, then steps it frame by frame.
 */
#include "play/HeadlessGame.h"

#include <cmath>

namespace fw {

HeadlessGame::HeadlessGame(const SceneRegistry& scenes, Options options)
    : prefs(options.prefs ? options.prefs : &ownStore), application(options.echoLog) {
    Services services;
    services.prefs = prefs;
    services.device = &device;
    services.application = &application;
    services.ads = options.ads;
    if (!services.ads && options.localAds) {
        localAdNetwork = std::make_unique<LocalAdNetwork>(device);
        services.ads = localAdNetwork.get();
    }
    engine = std::make_unique<Engine>(services, scenes);
}

void HeadlessGame::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) {
        engine->Step(delta);
    }
}

void HeadlessGame::StepSeconds(float seconds, float delta) {
    // The small allowance keeps rounding from adding a frame: one second at 1/64 gives 63.9999,
    // which rounds up to 64.
    Step(static_cast<int>(std::ceil(seconds / delta - 1e-4f)), delta);
}

bool HeadlessGame::Advance(float delta) {
    engine->Step(delta);
    return true;
}

}  // namespace fw
