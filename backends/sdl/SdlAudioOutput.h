#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace fw {

// Plays the audio system's voices through an SDL audio device with a small mixer of our own:
// one channel per voice id, each clip resampled to the device rate at its pitch, volumes and
// pitches eased over one buffer so that changes do not click. Without an audio device (a server,
// CI) it stays silent and keeps its channels all the same, so the game never notices.
class SdlAudioOutput : public AudioOutput {
  public:
    // Without openDevice it only mixes on request (Render), for tests.
    explicit SdlAudioOutput(bool openDevice = true);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // False when no device could be opened (silence).
    bool HasDevice() const { return device != 0; }
    int SampleRate() const { return sampleRate; }

    void Mix(const std::vector<AudioVoice>& voices) override;
    // Mixes the next frames of sound into interleaved stereo floats; the device's callback
    // runs this, and tests call it directly.
    void Render(float* stereo, int frames);
    std::size_t ChannelCount() const { return channels.size(); }
    // While the game is in the background: silence, every voice held where it was.
    void SetSuspended(bool value);
    bool Suspended() const { return suspended; }

    static constexpr int kPreferredRate = 44100;
    static constexpr int kBufferFrames = 1024;
    static constexpr float kCeiling = 1.0f;
    static constexpr float kReleaseSeconds = 0.1f;

  private:
    struct Channel {
        std::uint64_t id;
        AudioClipPtr clip;
        double position;   // in clip samples
        float volume;      // wanted
        float heard;       // where the last buffer ended, eased towards volume
        float pitch;       // wanted playback speed
        float pitchHeard;  // likewise eased, so a revving engine glides rather than steps
        bool loop;
        bool held;
    };

    static void Callback(void* self, Uint8* stream, int bytes);
    void Reconcile(const std::vector<AudioVoice>& voices);
    void RenderChannel(Channel& channel, float* stereo, int frames);
    // The master limiter: a sum of many voices is turned down the moment it would pass full
    // scale, then let back up over a tenth of a second, so nothing clips and quiet passages
    // pass untouched.
    void Limit(float* stereo, int frames);

    SDL_AudioDeviceID device = 0;
    int sampleRate = kPreferredRate;
    bool subsystemStarted = false;
    bool suspended = false;
    std::vector<Channel> channels;
    float limiterGain = 1.0f;
};

}  // namespace fw
