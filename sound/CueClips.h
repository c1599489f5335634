#pragma once

#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipSynth.h"

namespace fw {

// The game's own sounds, one clip per sound cue, made in code from tones and noise. Each is
// made on first use and shared by every scene after that. All are mono at
// ClipSynth::kSampleRate and at most a few seconds long (the ambience eight, the music a minute);
// the looping ones (music, grain, crop cutter, engine, countdown, ambience) end where they begin,
// so they wrap without a click.
class CueClips {
  public:
    // A major-key tune over a bass line in four sections of eight bars (the last two with a soft
    // pad, the middle two with a light shaker), each its own chords and figure: 64 seconds,
    // looping.
    static AudioClipPtr Music();
    // Confirm: two quick rising blips.
    static AudioClipPtr Ok();
    // Back out: two falling blips, lower.
    static AudioClipPtr Cancel();
    // Coins: a bright arpeggio whose notes ring on like a chime.
    static AudioClipPtr CoinsReceived();
    // A small tick for picking an item.
    static AudioClipPtr Selected();
    // The till: a drawer clunk, then two bells falling (money out) or rising (money in).
    static AudioClipPtr LoanPaid();
    static AudioClipPtr LoanReceived();
    // A soft pop.
    static AudioClipPtr LangSelect();
    // A sparkle.
    static AudioClipPtr StarClick();
    // A rising shimmer.
    static AudioClipPtr SkinSelect();
    // Grain pouring: filtered noise, looping.
    static AudioClipPtr Grain();
    // The engine starting and stopping: a low rumble rising and falling.
    static AudioClipPtr VehicleOn();
    static AudioClipPtr VehicleOff();
    // The harvester running: engine rumble and cutter whirr, looping.
    static AudioClipPtr CropCutting();
    // A diesel engine running: firing strokes, a chug and mechanical noise; one second,
    // looping. Played faster and louder as the revs rise.
    static AudioClipPtr Engine();
    // One tick a second, looping.
    static AudioClipPtr TimerCountdown();
    // A rising fanfare ending on a major chord.
    static AudioClipPtr MissionCompleted();
    // A rising two-note chime.
    static AudioClipPtr ObjectiveCompleted();
    // A descending minor triad, the last note sagging.
    static AudioClipPtr Failed();
    // A rising sweep with a sparkle on top.
    static AudioClipPtr Revive();
    // A low double buzz: not enough coins.
    static AudioClipPtr NoCoins();
    // The farm: wind rising and falling, and now and then a bird; eight seconds, looping.
    static AudioClipPtr Ambience();

    // Makes the sound manager's clips (the farm's ambience and the engine come with the play that
    // needs them) on a thread of its own, the music first as the longest, so that they are ready
    // by the time the first scene asks instead of being made then; the caller holds the
    // thread, which is joined when it goes. The clips are the same either way: each is made
    // once, by whichever thread asks first, while any other asking waits for it.
    static std::jthread MakeInBackground();

    // Every cue is made at one loudness, so no sound jumps out of the mix at full slider: the
    // loudest stretch of kLoudnessWindow seconds has an RMS of kLoudness (-13 dBFS), unless
    // that would take the peak past kPeakCeiling (-3 dBFS), which then sets the level.
    static constexpr float kLoudness = 0.224f;
    static constexpr float kPeakCeiling = 0.708f;
    static constexpr float kLoudnessWindow = 0.05f;
    // The RMS of the loudest kLoudnessWindow stretch (the whole clip if shorter).
    static float LoudestWindowRms(const AudioClip& clip);

  private:
    using Samples = ClipSynth::Samples;
    struct Placed {
        Samples samples;
        float at = 0.0f;  // seconds from the start
    };

    // The samples at the cues' loudness, kept as a clip.
    static AudioClipPtr Normalised(std::string name, Samples samples);
    // What takes the samples to the cues' loudness; 1 for silence.
    static float Gain(const Samples& samples);
    static float LoudestWindowRms(const Samples& samples);
    static float Midi(int note);
    // A note that strikes and dies away over its whole length.
    static Samples Bell(float frequency, float seconds, ClipSynth::Wave wave, float amplitude);
    // A note that holds, with short fades at both ends.
    static Samples Held(float frequency, float seconds, ClipSynth::Wave wave, float amplitude);
    static Samples Silence(float seconds);
    // The parts summed, each from its start time, clipped to -1..1.
    static Samples Mix(const std::vector<Placed>& parts);
    // Adds part into mix from at seconds on, lengthening mix where it is shorter.
    static void Add(Samples& mix, const Samples& part, float at);
    static void HoldInRange(Samples& samples);
    // One-pole low-pass. The looped form starts from the state the samples end in, so a sound
    // that loops keeps its filter continuous across the wrap.
    static Samples LowPass(Samples samples, float cutoff);
    static Samples LoopedLowPass(Samples samples, float cutoff);
    static Samples Till(int firstNote, int secondNote);
    static Samples Rumble(float fromFrequency, float toFrequency, ClipSynth::Envelope envelope);
};

}  // namespace fw
