#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/RegistrationOrder.h"

namespace fw {

class AudioSystem;

// Plays a clip. Switching the source off (SetEnabled(false)) or hiding its object stops it;
// switching it on again plays from the start when playOnAwake is set. Playback advances in
// real time at the end of each frame (see AudioSystem).
class AudioSource : public Cloneable<AudioSource, Behaviour> {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& other);

    const AudioClipPtr& Clip() const { return clip; }
    // Changing the clip stops the source.
    void SetClip(AudioClipPtr value);
    float Volume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    // How fast the clip plays, 1 being as made: 2 is an octave up and twice as fast. Clamped
    // to kMinPitch..kMaxPitch. An engine follows its revs this way.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    bool loop = false;
    bool playOnAwake = false;
    // Keeps playing through the listener pause (AudioSystem::SetPaused).
    bool ignoreListenerPause = false;
    bool mute = false;

    // Starts the clip from the beginning, restarting it if it is sounding. Ignored while the
    // source is switched off or its object hidden, or when it has no clip.
    void Play();
    void Stop();
    // Holds the position until UnPause.
    void Pause();
    void UnPause();

    // Started and neither stopped nor paused by Pause; a source held only by the listener
    // pause still counts as playing, since it resumes by itself.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return playing && paused; }
    // Playing but not advancing: paused, or held by the listener pause.
    bool IsHeld() const;
    // Playing, not held and with a volume above zero.
    bool IsAudible() const;
    // Playback position in seconds.
    float Time() const { return time; }
    // The volume a backend plays at: volume times the master volume, 0 when muted.
    float EffectiveVolume() const;
    // Changes at every Play; 0 while stopped.
    std::uint64_t VoiceId() const { return voiceId; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    friend class RegistrationOrder<AudioSource>;
    // Moves playback on by seconds of real time, times the pitch; a one-shot stops at the clip's
    // end.
    void Advance(float seconds);

    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    AudioSystem* system = nullptr;  // the listener, while switched on
    std::size_t slots[1] = {0};     // in the listener's list of sources
    bool switchedOn = false;        // enabled with its object active in the scene
    bool playing = false;
    bool paused = false;
    float time = 0.0f;
    std::uint64_t voiceId = 0;
};

}  // namespace fw
