/*
 * Turns the game's list of voices into interleaved stereo floats. Mix matches voices to channels
 * by id, while SDL's callback runs Render, which sums the channels and sends the total through a
 * limiter. Both use the channel list, so Mix holds SDL's device lock, which keeps the callback out
 * meanwhile. Each channel carries its clip position and the last volume and pitch reached from one
 * buffer to the next.
 */
#include "backends/sdl/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace fw {

SdlAudioOutput::SdlAudioOutput(bool openDevice) {
    if (!openDevice || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Kept apart from device, so that the destructor shuts the subsystem down even when opening
    // the device failed.
    subsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked; SDL converts the rest, so Callback can count
    // on two floats per frame.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        return;
    }
    // SDL opens a device paused, so the rate is in place before the first callback reads it.
    sampleRate = obtained.freq;
    SDL_PauseAudioDevice(device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closing the device ends the callbacks before the channels they read are destroyed.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::Callback(void* self, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<SdlAudioOutput*>(self)->Render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::Mix(const std::vector<AudioVoice>& voices) {
    if (device != 0) {
        SDL_LockAudioDevice(device);
    }
    Reconcile(voices);
    if (device != 0) {
        SDL_UnlockAudioDevice(device);
    }
}

void SdlAudioOutput::Reconcile(const std::vector<AudioVoice>& voices) {
    // A voice missing from the list loses its channel at once; an empty list drops them all.
    std::erase_if(channels, [&](const Channel& c) {
        return std::none_of(voices.begin(), voices.end(),
                            [&](const AudioVoice& v) { return v.id == c.id; });
    });
    for (const AudioVoice& voice : voices) {
        if (!voice.clip) {
            continue;
        }
        const auto it = std::find_if(channels.begin(), channels.end(),
                                     [&](const Channel& c) { return c.id == voice.id; });
        if (it == channels.end()) {
            // A new voice starts where the game says it is (0 unless it began before we did).
            const double start = static_cast<double>(voice.time) * voice.clip->SampleRate();
            // Heard and wanted values start equal, so a new voice does not fade in. A time of 0.5
            // s in a 22050 Hz clip starts at sample 11025.
            channels.push_back({voice.id, voice.clip, start, voice.volume, voice.volume,
                                voice.pitch, voice.pitch, voice.loop, voice.held});
            continue;
        }
        // Only the targets change here; position and heard values stay, and RenderChannel eases
        // towards the targets.
        it->volume = voice.volume;
        it->pitch = voice.pitch;
        it->loop = voice.loop;
        it->held = voice.held;
    }
}

void SdlAudioOutput::SetSuspended(bool value) {
    suspended = value;
    if (device != 0) {
        SDL_PauseAudioDevice(device, value ? 1 : 0);
    }
}

void SdlAudioOutput::Render(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    if (suspended) {
        return;
    }
    for (Channel& channel : channels) {
        RenderChannel(channel, stereo, frames);
    }
    Limit(stereo, frames);
}

void SdlAudioOutput::Limit(float* stereo, int frames) {
    const float release =
        1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)));
    for (int i = 0; i < frames; ++i) {
        float* frame = stereo + static_cast<std::ptrdiff_t>(2 * i);
        // Recovery comes before the peak check, so a loud frame is turned down in that same frame:
        // a peak of 2.0 brings the gain to 0.5.
        limiterGain += (1.0f - limiterGain) * release;
        const float loudest = std::max(std::abs(frame[0]), std::abs(frame[1]));
        if (loudest * limiterGain > kCeiling) {
            limiterGain = kCeiling / loudest;
        }
        for (int side = 0; side < 2; ++side) {
            frame[side] = std::clamp(frame[side] * limiterGain, -kCeiling, kCeiling);
        }
    }
}

void SdlAudioOutput::RenderChannel(Channel& channel, float* stereo, int frames) {
    const std::vector<std::int16_t>& samples = channel.clip->Pcm();
    const auto length = static_cast<double>(samples.size());
    // Returning before anything is changed lets a held voice resume at the same sample and volume.
    if (channel.held || samples.empty() || frames <= 0) {
        return;
    }
    // Clip samples per output frame at pitch 1: a 22050 Hz clip on a 44100 Hz device moves by 0.5.
    const double step = static_cast<double>(channel.clip->SampleRate()) / sampleRate;
    const float from = channel.heard;
    const float to = channel.volume;
    const double pitchFrom = channel.pitchHeard;
    const double pitchTo = channel.pitch;
    for (int i = 0; i < frames; ++i) {
        if (channel.position >= length) {
            if (!channel.loop) {
                break;
            }
            // Keeps the overshoot, so the loop stays in time: 1000.5 in a clip of 1000 samples
            // goes on at 0.5.
            channel.position = std::fmod(channel.position, length);
        }
        // Linear interpolation between neighbouring samples; a loop wraps to its start.
        const auto index = static_cast<std::size_t>(channel.position);
        const auto fraction = static_cast<float>(channel.position - static_cast<double>(index));
        const std::size_t next =
            index + 1 < samples.size() ? index + 1 : (channel.loop ? 0 : index);
        const auto here = static_cast<float>(samples[index]);
        const float sample =
            (here + (static_cast<float>(samples[next]) - here) * fraction) / AudioClip::kFullScale;
        // Reaches 1 on the last frame, exactly where the next buffer starts easing.
        const float along = static_cast<float>(i + 1) / static_cast<float>(frames);
        const float gain = from + (to - from) * along;
        stereo[2 * i] += sample * gain;
        stereo[2 * i + 1] += sample * gain;
        channel.position += step * (pitchFrom + (pitchTo - pitchFrom) * along);
    }
    channel.heard = to;
    channel.pitchHeard = channel.pitch;
}

}  // namespace fw
