#pragma once

#include <vector>

#include "platform/audio/AudioVoice.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/RegistrationOrder.h"

namespace fw {

class AudioOutput;
class AudioSource;
class Engine;

// The listener: the sources that are switched on, the global pause and the master volume.
// At the end of every frame it moves each playing source on by the frame's real (unscaled)
// time, so sound keeps going when the game's time scale is 0, and hands the result to the
// output, if a backend installed one.
class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine) : engine(engine) {}

    // While paused, every source without ignoreListenerPause holds its position; sources
    // started during the pause wait at their beginning.
    void SetPaused(bool value) { paused = value; }
    bool Paused() const { return paused; }
    // Clamped to 0..1.
    void SetMasterVolume(float value);
    float MasterVolume() const { return masterVolume; }
    // Null for silence (the headless backend).
    void SetOutput(AudioOutput* value) { output = value; }

    // The sources that are switched on, in the order they were switched on. A source leaves by
    // its own slot when it is switched off, which a destroyed object's sources are before the
    // engine lets the systems forget the object: nothing is left to look for then.
    std::vector<AudioSource*> Sources() const { return sources.Snapshot(); }
    // Every playing source, held ones included.
    std::vector<AudioVoice> Voices() const;

    void EndFrame() override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    Engine& engine;
    AudioOutput* output = nullptr;
    RegistrationOrder<AudioSource> sources;
    float masterVolume = 1.0f;
    bool paused = false;
};

}  // namespace fw
