#pragma once

#include <memory>
#include <string_view>

#include "backends/headless/HeadlessApplication.h"
#include "backends/headless/HeadlessDevice.h"
#include "platform/core/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace fw {

class AdSdk;

// The game without a window: a deterministic engine stepped with a chosen delta. Tests and bots
// boot a scene on it with a fresh in-memory store or one they hand in.
class HeadlessGame {
  public:
    struct Options {
        PreferenceStore* prefs = nullptr;  // null: a fresh in-memory store
        AdSdk* ads = nullptr;
        bool echoLog = false;
    };

    HeadlessGame(const SceneRegistry& scenes, Options options);
    explicit HeadlessGame(const SceneRegistry& scenes) : HeadlessGame(scenes, Options{}) {}

    bool Boot(std::string_view sceneName) { return engine->Boot(sceneName); }
    void Step(int frames = 1, float delta = kDefaultDelta);
    // Steps whole frames of delta until at least seconds of real time have passed.
    void StepSeconds(float seconds, float delta = kDefaultDelta);

    Engine& GetEngine() { return *engine; }
    PreferenceStore& Prefs() { return *prefs; }
    HeadlessDevice& Device() { return device; }
    HeadlessApplication& App() { return application; }
    GameObject* Find(std::string_view path) const { return engine->Find(path); }
    bool IsActive(std::string_view path) const;

    static constexpr float kDefaultDelta = 1.0f / 64.0f;

  private:
    MemoryPreferenceStore ownStore;
    PreferenceStore* prefs;
    HeadlessDevice device;
    HeadlessApplication application;
    std::unique_ptr<Engine> engine;
};

}  // namespace fw
