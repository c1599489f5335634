/*
 * Advances the registered sources once a frame and reports those with a voice to the output.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace fw {

void AudioSystem::SetMasterVolume(float value) {
    masterVolume = std::clamp(value, 0.0f, 1.0f);
}

std::vector<AudioVoice> AudioSystem::Voices() const {
    std::vector<AudioVoice> voices;
    sources.ForEach([&voices](const AudioSource& source) {
        // Held sources keep their id and are listed, so a backend can tell a pause from a stop.
        if (source.VoiceId() != 0) {
            voices.push_back({source.VoiceId(), source.Clip(), source.EffectiveVolume(),
                              source.loop, source.IsHeld(), source.Time(), source.Pitch()});
        }
    });
    return voices;
}

void AudioSystem::EndFrame() {
    const float delta = engine.GetTime().UnscaledDeltaTime();
    // Advancing comes before Mix, so a one-shot that ended in this frame is already gone from the
    // list. It happens without an output too.
    sources.ForEach([delta](AudioSource& source) { source.Advance(delta); });
    if (output) {
        output->Mix(Voices());
    }
}

void AudioSystem::Register(AudioSource& source) {
    if (!sources.Contains(source)) {
        sources.Add(source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    sources.Remove(source);
}

}  // namespace fw
