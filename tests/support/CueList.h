#pragma once

#include "sound/CueClips.h"

namespace fw {

using CueMaker = AudioClipPtr (*)();

// The sound manager's cues: the music and every short effect (the farm's ambience loop aside).
inline constexpr CueMaker kCueClips[] = {&CueClips::Music,
                                         &CueClips::Ok,
                                         &CueClips::Cancel,
                                         &CueClips::CoinsReceived,
                                         &CueClips::Selected,
                                         &CueClips::LoanPaid,
                                         &CueClips::LoanReceived,
                                         &CueClips::LangSelect,
                                         &CueClips::StarClick,
                                         &CueClips::SkinSelect,
                                         &CueClips::Grain,
                                         &CueClips::VehicleOn,
                                         &CueClips::VehicleOff,
                                         &CueClips::CropCutting,
                                         &CueClips::Engine,
                                         &CueClips::TimerCountdown,
                                         &CueClips::MissionCompleted,
                                         &CueClips::ObjectiveCompleted,
                                         &CueClips::Failed,
                                         &CueClips::Revive,
                                         &CueClips::NoCoins};

}  // namespace fw
