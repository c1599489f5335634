#pragma once

#include <memory>
#include <string_view>

#include "backends/headless/HeadlessApplication.h"
#include "backends/headless/HeadlessDevice.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "play/PlayedGame.h"

namespace fw {

// The game without a window: a deterministic engine stepped with a chosen delta. Tests and bots
// boot a scene on it with a fresh in-memory store or one they hand in.
class HeadlessGame : public PlayedGame {
  public:
    struct Options {
        PreferenceStore* prefs = nullptr;  // null: a fresh in-memory store
        AdSdk* ads = nullptr;              // null: no ads, unless localAds
        bool localAds = false;             // serve ads from the game's own local network
        bool echoLog = false;
    };

    HeadlessGame(const SceneRegistry& scenes, Options options);
    explicit HeadlessGame(const SceneRegistry& scenes) : HeadlessGame(scenes, Options{}) {}

    bool Boot(std::string_view sceneName) override { return engine->Boot(sceneName); }
    bool Advance(float delta) override;
    void Step(int frames = 1, float delta = kDefaultDelta);
    // Steps whole frames of delta until at least seconds of real time have passed.
    void StepSeconds(float seconds, float delta = kDefaultDelta);

    Engine& GetEngine() const override { return *engine; }
    PreferenceStore& Prefs() override { return *prefs; }
    HeadlessDevice& Device() { return device; }
    HeadlessApplication& App() { return application; }

    static constexpr float kDefaultDelta = 1.0f / 64.0f;

  private:
    MemoryPreferenceStore ownStore;
    PreferenceStore* prefs;
    HeadlessDevice device;
    HeadlessApplication application;
    std::unique_ptr<LocalAdNetwork> localAdNetwork;
    std::unique_ptr<Engine> engine;
};

}  // namespace fw
