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
    for (const AudioSource* source : sources) {
        if (source->VoiceId() == 0) {
            continue;
        }
        voices.push_back({source->VoiceId(), source->Clip(), source->EffectiveVolume(),
                          source->loop, source->IsHeld(), source->Time(), source->Pitch()});
    }
    return voices;
}

void AudioSystem::EndFrame() {
    const float delta = engine.GetTime().UnscaledDeltaTime();
    for (AudioSource* source : sources) {
        source->Advance(delta);
    }
    if (output) {
        output->Mix(Voices());
    }
}

void AudioSystem::Forget(GameObject& object) {
    std::erase_if(sources, [&](const AudioSource* s) { return &s->Owner() == &object; });
}

void AudioSystem::Register(AudioSource& source) {
    if (std::find(sources.begin(), sources.end(), &source) == sources.end()) {
        sources.push_back(&source);
    }
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources, &source);
}

}  // namespace fw
