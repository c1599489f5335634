#pragma once

#include <vector>

#include "platform/audio/AudioVoice.h"

namespace fw {

// What a backend implements to make sound. The audio system calls Mix at the end of every frame
// with every playing source; the backend starts channels for new ids, stops those whose id is
// gone, pauses or resumes held ones and sets their volumes.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Mix(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace fw
