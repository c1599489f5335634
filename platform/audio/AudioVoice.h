#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace fw {

// One playing source as an audio backend sees it. A backend keeps one channel per id: a new id
// is a new start from the beginning (Play on a source that is already sounding restarts it and
// gets a new id); an id that is no longer listed has stopped.
struct AudioVoice {
    std::uint64_t id = 0;
    AudioClipPtr clip;
    float volume = 0.0f;  // the source's volume times the master volume; 0 when muted
    bool loop = false;
    bool held = false;   // paused, by the source itself or by the listener pause
    float time = 0.0f;   // playback position in seconds
    float pitch = 1.0f;  // playback speed, 1 as the clip was made
};

}  // namespace fw
