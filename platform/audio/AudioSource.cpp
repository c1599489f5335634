/*
 * Keeps the playback state of one clip: whether it plays, where it is and under which voice id.
 * Play and Stop change these together, so the id is nonzero exactly while the source plays.
 * OnEnable and OnDisable tie the source to the audio system, which then calls Advance to move the
 * position.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace fw {

namespace {
// Voice ids only need to differ from every earlier one, across sources and engines alike.
std::uint64_t nextVoiceId = 1;
}  // namespace

// The copy is neither playing nor registered until its own OnEnable.
AudioSource::AudioSource(const AudioSource& other)
    : Cloneable(other),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      ignoreListenerPause(other.ignoreListenerPause),
      mute(other.mute),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch) {}

// Stopping first matters because the position and voice id belong to the old clip. Setting the
// same clip again stops it too.
void AudioSource::SetClip(AudioClipPtr value) {
    Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    // A NaN would stall the clip for good: it keeps the pitch it had.
    if (std::isnan(value)) {
        return;
    }
    pitch = std::clamp(value, kMinPitch, kMaxPitch);
}

void AudioSource::Play() {
    if (!clip || !switchedOn) {
        return;
    }
    playing = true;
    paused = false;
    time = 0.0f;
    voiceId = nextVoiceId++;
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    time = 0.0f;
    voiceId = 0;
}

void AudioSource::Pause() {
    if (playing) {
        paused = true;
    }
}

void AudioSource::UnPause() {
    paused = false;
}

bool AudioSource::IsHeld() const {
    if (!playing) {
        return false;
    }
    // The system is null while the source is switched off, hence the check.
    return paused || (system && system->Paused() && !ignoreListenerPause);
}

bool AudioSource::IsAudible() const {
    return playing && !IsHeld() && EffectiveVolume() > 0.0f;
}

// Muting affects only the volume; the position still advances.
float AudioSource::EffectiveVolume() const {
    if (mute) {
        return 0.0f;
    }
    return system ? volume * system->MasterVolume() : volume;
}

void AudioSource::OnEnable() {
    // Must be set before Play below, which refuses a source that is switched off.
    switchedOn = true;
    system = GetEngine().System<AudioSystem>();
    if (system) {
        system->Register(*this);
    }
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    switchedOn = false;
    Stop();
    if (system) {
        system->Unregister(*this);
    }
    system = nullptr;
}

void AudioSource::Advance(float seconds) {
    if (!playing || IsHeld()) {
        return;
    }
    // The position is in seconds of the clip, so at pitch 2 a frame of 0.1 s moves it by 0.2.
    time += seconds * pitch;
    const float length = clip->Length();
    if (time < length) {
        return;
    }
    // In a clip of 2 s, a position of 2.1 wraps to 0.1; fmod also copes with a frame longer than
    // several loops. An empty clip stops even when looping, as fmod by 0 gives NaN.
    if (loop && length > 0.0f) {
        time = std::fmod(time, length);
        return;
    }
    Stop();
}

}  // namespace fw
