/*
 * Synthesises the game's music, ambience and short cues as sample buffers. A typical maker asks
 * ClipSynth for tones, chirps or noise, shapes them with an envelope, filters some, and places
 * them in time with Mix or Sequence; Normalised then scales the result to a common loudness and
 * turns it into a clip. Each clip lives in a function-local static, so it is built on the first
 * call and shared afterwards. MakeInBackground calls many of the makers early on another thread;
 * the language makes a second caller wait while a static is being built, so both threads get the
 * same clip.
 */
#include "sound/CueClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <numbers>
#include <tuple>

namespace fw {

namespace {
using Wave = ClipSynth::Wave;
using Envelope = ClipSynth::Envelope;

// As a float, so that seconds and cutoffs can be multiplied and divided by it without casts.
constexpr float kRate = static_cast<float>(ClipSynth::kSampleRate);

// Struck: a fast attack, then a fade to nothing over the rest of the note.
Envelope Strike(float seconds) {
    // The values are attack, decay, sustain level and release. A sustain level of 0 with a decay
    // as long as the note makes the sound die away across its whole length.
    return {0.003f, seconds, 0.0f, 0.01f};
}

// Held: short fades in and out around a steady level.
Envelope Fade(float attack, float release) {
    // No decay and a sustain level of 1 keep the middle of the sound at full strength.
    return {attack, 0.0f, 1.0f, release};
}

// One-pole low-pass in place, from the given state; returns the state it ends in.
float Filter(std::vector<float>& samples, float cutoff, float state) {
    // The share of the gap to the input closed at each sample. A cutoff at a tenth of the sample
    // rate gives 1 - exp(-0.628), about 0.47; a lower cutoff gives a smaller share and a duller
    // sound.
    const float gain = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoff / kRate);
    for (float& sample : samples) {
        state += gain * (sample - state);
        sample = state;
    }
    return state;
}

// Rounds to the nearest sample, so a time a hair under a whole count loses nothing. The time must
// not be negative: the cast would turn it into a huge size.
std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// The tune: four sections of eight bars, two seconds a bar, each with its own chords and its own
// way through them, so a minute passes before it repeats.
enum class Chord { C, Am, F, G, Em, Dm };

// Melody (root, third, fifth, octave, around the fifth octave) and the bass root of a chord.
struct Voicing {
    // Both fields hold MIDI note numbers; a Figure's values 0 to 3 index the tones.
    int tones[4];
    int bass;
};

// Each bass note is 24 semitones, two octaves, below its chord's root: C has its root at 72 and
// its bass at 48.
constexpr Voicing VoicingOf(Chord chord) {
    switch (chord) {
        case Chord::C:
            return {{72, 76, 79, 84}, 48};
        case Chord::Am:
            return {{69, 72, 76, 81}, 45};
        case Chord::F:
            return {{65, 69, 72, 77}, 41};
        case Chord::G:
            return {{67, 71, 74, 79}, 43};
        case Chord::Em:
            return {{64, 67, 71, 76}, 40};
        case Chord::Dm:
            return {{62, 65, 69, 74}, 38};
    }
    // Reached only by a value outside the enumeration; it gives the C chord so that the function
    // returns something on each path.
    return {{72, 76, 79, 84}, 48};
}

// Which chord tone each eighth of a bar plays; kRest leaves it silent, kHold lets the note
// before it ring on.
constexpr int kRest = -1;
// Both marks are negative so that one test for less than zero tells them from the tone indices.
constexpr int kHold = -2;
constexpr int kEighthsPerBar = 8;
using Figure = std::array<int, kEighthsPerBar>;

// The figure serves the first seven bars and lastBar the eighth, so a section can end on a long
// note or a rest.
struct Section {
    Chord chords[8];
    Figure figure;
    Figure lastBar;  // how the section closes
    bool pad;        // a soft held chord under it
    bool shaker;     // a light off-beat tick
};

// A hold belongs to the tone before it in the same bar. A figure that began with kHold would be
// silent there, since a note is never carried over a bar line.
constexpr Section kSections[] = {
    {{Chord::C, Chord::Am, Chord::F, Chord::G, Chord::C, Chord::Am, Chord::F, Chord::G},
     {0, 1, 2, 3, 2, 1, 2, 1},
     {3, 2, 1, 2, 0, kHold, kHold, kRest},
     false,
     false},
    {{Chord::F, Chord::G, Chord::Em, Chord::Am, Chord::F, Chord::G, Chord::C, Chord::C},
     {3, kHold, 2, 1, 2, kHold, 0, kRest},
     {0, kHold, kHold, kHold, kRest, kRest, kRest, kRest},
     true,
     false},
    {{Chord::C, Chord::Am, Chord::F, Chord::G, Chord::C, Chord::Am, Chord::Dm, Chord::G},
     {0, 2, 3, kRest, 2, 1, 0, kRest},
     {1, 2, 3, kHold, kHold, kHold, kRest, kRest},
     false,
     true},
    {{Chord::Am, Chord::F, Chord::C, Chord::G, Chord::Am, Chord::F, Chord::G, Chord::G},
     {0, kHold, 2, kHold, 1, kHold, 3, kHold},
     {1, kHold, 2, kHold, 3, kHold, kHold, kRest},
     true,
     true},
};
// In seconds. Two eighths make a beat of half a second, so the tune runs at 120 beats a minute.
constexpr float kEighth = 0.25f;
}  // namespace

AudioClipPtr CueClips::Music() {
    // Mixed and scaled in one buffer, then rounded once into the clip: a minute of sound is
    // worth not copying.
    static const AudioClipPtr clip = Normalised("music", [] {
        const Envelope note{0.01f, 0.15f, 0.4f, 0.06f};
        const Envelope low{0.01f, 0.3f, 0.5f, 0.08f};
        const Envelope swell{0.4f, 0.0f, 1.0f, 0.5f};
        const float bar = kEighthsPerBar * kEighth;
        // Four sections of eight two-second bars: 64 seconds.
        const float length = bar * static_cast<float>(std::size(kSections) * 8);
        // The tune strikes a few dozen notes over and over: each is made once. The envelopes
        // are the three above, so their addresses tell them apart.
        std::map<std::tuple<int, float, Wave, float, const Envelope*>, Samples> notes;
        // The first request for a note leaves an empty entry in the map, which is then filled;
        // later ones find it made. The reference stays good as more notes go in, because a
        // std::map does not move its elements. The float keys match exactly because equal notes
        // are asked for with the same expressions.
        const auto Note = [&notes](int midi, float seconds, Wave wave, float amplitude,
                                   const Envelope& envelope) -> const Samples& {
            Samples& made = notes[{midi, seconds, wave, amplitude, &envelope}];
            if (made.empty()) {
                made = ClipSynth::Shaped(ClipSynth::Tone(Midi(midi), seconds, wave, amplitude),
                                         envelope);
            }
            return made;
        };
        const Samples shake =
            LowPass(ClipSynth::Shaped(ClipSynth::Noise(0.05f, 0.06f, 23), Strike(0.05f)), 6000.0f);
        // The whole length, so the loop is exactly as long as its bars.
        Samples mix(SamplesIn(length));
        // Start of the current bar in seconds. It is stepped by the bar loop but declared outside
        // both loops, so the second section begins at 16 and the third at 32.
        float at = 0.0f;
        for (const Section& section : kSections) {
            for (std::size_t b = 0; b < 8; ++b, at += bar) {
                const Voicing chord = VoicingOf(section.chords[b]);
                const Figure& figure = b == 7 ? section.lastBar : section.figure;
                for (int i = 0; i < kEighthsPerBar; ++i) {
                    // Skips rests and holds alike; a hold has already been sounded as part of the
                    // longer note before it.
                    if (figure[i] < 0) {
                        continue;
                    }
                    // Length of the note in eighths, counted by looking ahead over the holds. In
                    // {1, kHold, 2, kHold, 3, kHold, kHold, kRest} the tone at index 4 gets 3
                    // eighths, or 0.75 seconds. The bound stops the count at the end of the bar.
                    int held = 1;
                    while (i + held < kEighthsPerBar && figure[i + held] == kHold) {
                        ++held;
                    }
                    Add(mix,
                        Note(chord.tones[figure[i]], kEighth * held, Wave::Triangle, 0.22f, note),
                        at + kEighth * i);
                }
                // Bass: root, root, fifth, root on the beats.
                const int bassNotes[] = {chord.bass, chord.bass, chord.bass + 7, chord.bass};
                // Four beats of two eighths each, at 0, 0.5, 1 and 1.5 seconds into the bar.
                // Adding 7 semitones to the bass gives the fifth.
                for (int beat = 0; beat < 4; ++beat) {
                    Add(mix, Note(bassNotes[beat], 2 * kEighth, Wave::Sine, 0.3f, low),
                        at + 2 * kEighth * beat);
                }
                if (section.pad) {
                    // The root, third and fifth an octave below the melody, for the whole bar: 60,
                    // 64 and 67 for C. The octave tone is left out.
                    for (int tone = 0; tone < 3; ++tone) {
                        Add(mix, Note(chord.tones[tone] - 12, bar, Wave::Sine, 0.05f, swell), at);
                    }
                }
                if (section.shaker) {
                    for (int beat = 0; beat < 4; ++beat) {
                        // The extra eighth moves each tick halfway between beats: 0.25, 0.75, 1.25
                        // and 1.75 seconds into the bar.
                        Add(mix, shake, at + 2 * kEighth * beat + kEighth);
                    }
                }
            }
        }
        // Once, after everything is added: melody, bass, pad and shaker overlap, and clamping
        // earlier would cut sums that later parts might bring back into range.
        HoldInRange(mix);
        return mix;
    }());
    return clip;
}

// Two short strikes one after the other, rising five semitones; Cancel falls seven, so the two are
// easily told apart by ear.
AudioClipPtr CueClips::Ok() {
    static const AudioClipPtr clip =
        Normalised("ok", ClipSynth::Sequence({Bell(Midi(88), 0.06f, Wave::Triangle, 0.3f),
                                              Bell(Midi(93), 0.1f, Wave::Triangle, 0.3f)}));
    return clip;
}

AudioClipPtr CueClips::Cancel() {
    static const AudioClipPtr clip =
        Normalised("cancel", ClipSynth::Sequence({Bell(Midi(76), 0.07f, Wave::Triangle, 0.3f),
                                                  Bell(Midi(69), 0.11f, Wave::Triangle, 0.3f)}));
    return clip;
}

AudioClipPtr CueClips::CoinsReceived() {
    static const AudioClipPtr clip = Normalised("coins received", [] {
        std::vector<Placed> parts;
        const int arpeggio[] = {84, 88, 91, 96};
        for (int i = 0; i < 4; ++i) {
            // Starts are 0.06 seconds apart while each note rings for 0.4, so the four pile up
            // into a chord; the last ends at 0.58.
            parts.push_back({Bell(Midi(arpeggio[i]), 0.4f, Wave::Triangle, 0.25f), 0.06f * i});
        }
        return Mix(parts);
    }());
    return clip;
}

AudioClipPtr CueClips::Selected() {
    static const AudioClipPtr clip =
        Normalised("selected", Bell(1200.0f, 0.04f, Wave::Triangle, 0.35f));
    return clip;
}

AudioClipPtr CueClips::LoanPaid() {
    // The same two bells as LoanReceived in the opposite order: paying falls, receiving rises.
    static const AudioClipPtr clip = Normalised("loan paid", Till(96, 91));
    return clip;
}

AudioClipPtr CueClips::LoanReceived() {
    static const AudioClipPtr clip = Normalised("loan received", Till(91, 96));
    return clip;
}

// The strike is given the sweep's own length, 0.07 seconds, so the fade ends as the sweep does;
// change both together.
AudioClipPtr CueClips::LangSelect() {
    static const AudioClipPtr clip =
        Normalised("language selected",
                   ClipSynth::Shaped(ClipSynth::Chirp(500.0f, 900.0f, 0.07f, Wave::Sine, 0.35f),
                                     Strike(0.07f)));
    return clip;
}

// The bell enters during the sweep, at 0.05 seconds, and outlasts it, ending at 0.2.
AudioClipPtr CueClips::StarClick() {
    static const AudioClipPtr clip = Normalised(
        "star clicked",
        Mix({{ClipSynth::Shaped(ClipSynth::Chirp(1500.0f, 3000.0f, 0.12f, Wave::Sine, 0.25f),
                                Strike(0.12f))},
             {Bell(Midi(100), 0.15f, Wave::Sine, 0.2f), 0.05f}}));
    return clip;
}

// The second sweep starts and ends at twice the first one's frequencies, so it shimmers an octave
// above it.
AudioClipPtr CueClips::SkinSelect() {
    static const AudioClipPtr clip = Normalised(
        "skin selected",
        Mix({{ClipSynth::Shaped(ClipSynth::Chirp(400.0f, 1600.0f, 0.3f, Wave::Triangle, 0.25f),
                                Fade(0.02f, 0.15f))},
             {ClipSynth::Shaped(ClipSynth::Chirp(800.0f, 3200.0f, 0.3f, Wave::Sine, 0.1f),
                                Fade(0.05f, 0.15f))}}));
    return clip;
}

AudioClipPtr CueClips::Grain() {
    // Two passes give a softer, sandier hiss than one.
    static const AudioClipPtr clip = Normalised(
        "grain", LoopedLowPass(LoopedLowPass(ClipSynth::Noise(1.0f, 0.6f, 7), 2500.0f), 2500.0f));
    return clip;
}

AudioClipPtr CueClips::VehicleOn() {
    static const AudioClipPtr clip =
        Normalised("vehicle on", Rumble(35.0f, 85.0f, Fade(0.25f, 0.25f)));
    return clip;
}

// Starts at the 85 Hz where VehicleOn ends. The decay of 1.2 seconds equals the length of Rumble's
// sound, so the fade takes all of it; keep the two equal.
AudioClipPtr CueClips::VehicleOff() {
    static const AudioClipPtr clip =
        Normalised("vehicle off", Rumble(85.0f, 30.0f, {0.02f, 1.2f, 0.0f, 0.1f}));
    return clip;
}

AudioClipPtr CueClips::CropCutting() {
    // Whole numbers of cycles in one second, so the tones wrap seamlessly.
    static const AudioClipPtr clip = Normalised(
        "crop cutting",
        Mix({{LoopedLowPass(ClipSynth::Tone(60.0f, 1.0f, Wave::Saw, 0.35f), 600.0f)},
             {LoopedLowPass(ClipSynth::Tone(240.0f, 1.0f, Wave::Square, 0.08f), 1200.0f)},
             {LoopedLowPass(ClipSynth::Noise(1.0f, 0.25f, 11), 1500.0f)}}));
    return clip;
}

AudioClipPtr CueClips::Engine() {
    // Whole numbers of cycles in one second, firing strokes and chug alike, so it wraps
    // seamlessly at any pitch the engine is played at.
    static const AudioClipPtr clip = Normalised("engine", [] {
        // One chug for every two cycles of the 30 Hz tone.
        constexpr float kChugsPerSecond = 15.0f;
        Samples samples =
            Mix({{LoopedLowPass(ClipSynth::Tone(30.0f, 1.0f, Wave::Saw, 0.45f), 350.0f)},
                 {LoopedLowPass(ClipSynth::Tone(60.0f, 1.0f, Wave::Square, 0.12f), 500.0f)},
                 {LoopedLowPass(ClipSynth::Noise(1.0f, 0.3f, 17), 900.0f)}});
        // The phase is taken from the position within the buffer, so it completes exactly 15 turns
        // over the loop. The factor moves between 0.6 and 1, which can only lower the samples Mix
        // has already held in range.
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float phase = 2.0f * std::numbers::pi_v<float> * kChugsPerSecond *
                                static_cast<float>(i) / static_cast<float>(samples.size());
            samples[i] *= 0.8f + 0.2f * std::sin(phase);
        }
        return samples;
    }());
    return clip;
}

// The 0.08 second beep and 0.92 of silence add up to one second, so a looped clip beeps once a
// second.
AudioClipPtr CueClips::TimerCountdown() {
    static const AudioClipPtr clip = Normalised(
        "timer countdown",
        ClipSynth::Sequence({ClipSynth::Shaped(ClipSynth::Tone(880.0f, 0.08f, Wave::Square, 0.25f),
                                               Fade(0.003f, 0.02f)),
                             Silence(0.92f)}));
    return clip;
}

AudioClipPtr CueClips::MissionCompleted() {
    static const AudioClipPtr clip = Normalised("mission completed", [] {
        std::vector<Placed> parts;
        const int rise[] = {72, 76, 79};
        for (int i = 0; i < 3; ++i) {
            // Each note lasts as long as the step between starts, so the run is joined up and ends
            // at 0.36 seconds.
            parts.push_back({Held(Midi(rise[i]), 0.12f, Wave::Triangle, 0.3f), 0.12f * i});
        }
        // The same chord an octave higher, all three notes struck at 0.36, just as the run ends.
        for (const int pitch : {84, 88, 91}) {
            parts.push_back({Bell(Midi(pitch), 0.7f, Wave::Triangle, 0.2f), 0.36f});
        }
        return Mix(parts);
    }());
    return clip;
}

// The second bell starts at 0.12 seconds while the first still rings, so the pair blends instead
// of sounding as two separate notes.
AudioClipPtr CueClips::ObjectiveCompleted() {
    static const AudioClipPtr clip =
        Normalised("objective completed", Mix({{Bell(Midi(79), 0.45f, Wave::Sine, 0.35f)},
                                               {Bell(Midi(84), 0.5f, Wave::Sine, 0.35f), 0.12f}}));
    return clip;
}

AudioClipPtr CueClips::Failed() {
    static const AudioClipPtr clip = Normalised(
        "failed", ClipSynth::Sequence({Held(Midi(67), 0.28f, Wave::Triangle, 0.4f),
                                       Held(Midi(63), 0.28f, Wave::Triangle, 0.4f),
                                       ClipSynth::Shaped(ClipSynth::Chirp(Midi(60), Midi(58), 0.6f,
                                                                          Wave::Triangle, 0.4f),
                                                         {0.01f, 0.6f, 0.0f, 0.05f})}));
    return clip;
}

// The bells come in at 0.3 and 0.38 seconds, before the rising sweep ends at 0.45, so there is no
// gap between them.
AudioClipPtr CueClips::Revive() {
    static const AudioClipPtr clip = Normalised(
        "revive",
        Mix({{ClipSynth::Shaped(ClipSynth::Chirp(300.0f, 1200.0f, 0.45f, Wave::Sine, 0.35f),
                                Fade(0.03f, 0.1f))},
             {Bell(Midi(96), 0.3f, Wave::Sine, 0.2f), 0.3f},
             {Bell(Midi(100), 0.3f, Wave::Sine, 0.15f), 0.38f}}));
    return clip;
}

// The low-pass takes the edge off the square waves, and the 0.06 second silence keeps the two
// buzzes apart.
AudioClipPtr CueClips::NoCoins() {
    static const AudioClipPtr clip = Normalised(
        "no coins", ClipSynth::Sequence(
                        {LowPass(Held(155.0f, 0.12f, Wave::Square, 0.3f), 900.0f), Silence(0.06f),
                         LowPass(Held(120.0f, 0.18f, Wave::Square, 0.3f), 900.0f)}));
    return clip;
}

// One gain for the whole clip keeps the balance between its parts. The samples are taken by value,
// so they can be scaled in place without touching the caller's.
AudioClipPtr CueClips::Normalised(std::string name, Samples samples) {
    const float gain = Gain(samples);
    for (float& sample : samples) {
        sample *= gain;
    }
    return ClipSynth::Clip(std::move(name), samples);
}

// The gain that brings the loudest window to kLoudness, unless that would push the peak over
// kPeakCeiling. If loudness asks for 3 and the peak allows 2, the gain is 2. Silent or empty
// samples give 1, which also avoids dividing by zero.
float CueClips::Gain(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    const float loudness = LoudestWindowRms(samples);
    if (peak <= 0.0f || loudness <= 0.0f) {
        return 1.0f;
    }
    return std::min(kLoudness / loudness, kPeakCeiling / peak);
}

// Measures a finished clip in the same way as raw samples, by decoding it first.
float CueClips::LoudestWindowRms(const AudioClip& clip) {
    return LoudestWindowRms(clip.Decoded());
}

// Slides a window along the samples, keeping a running sum of squares, so the cost does not grow
// with the window. With a window of 2, the samples 0.5, 0, 1 give sums of 0.25, 0.25 and 1, and a
// result of sqrt(1 / 2), about 0.71. A sound shorter than the window is averaged over its own
// length.
float CueClips::LoudestWindowRms(const Samples& samples) {
    const std::size_t window = std::min(samples.size(), SamplesIn(kLoudnessWindow));
    // Doubles, because a long clip adds and subtracts many small squares and float rounding would
    // build up.
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Once the window is full, the sample that has just fallen out at its back is taken off
        // the sum.
        if (i >= window) {
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        }
        loudest = std::max(loudest, sum);
    }
    return window == 0 ? 0.0f
                       : static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

AudioClipPtr CueClips::Ambience() {
    static const AudioClipPtr clip = Normalised("ambience", [] {
        constexpr float kSeconds = 8.0f;
        // Gusts: two whole swells over the loop, so it wraps without a seam.
        constexpr float kGustsPerLoop = 2.0f;
        Samples wind =
            LoopedLowPass(LoopedLowPass(ClipSynth::Noise(kSeconds, 0.5f, 13), 400.0f), 400.0f);
        // The position within the buffer gives exactly two turns over the loop, and the level
        // swings between 0.2 and 1.
        for (std::size_t i = 0; i < wind.size(); ++i) {
            const float phase = 2.0f * std::numbers::pi_v<float> * kGustsPerLoop *
                                static_cast<float>(i) / static_cast<float>(wind.size());
            wind[i] *= 0.6f + 0.4f * std::sin(phase);
        }
        std::vector<Placed> parts{{std::move(wind)}};
        // A bird: two or three quick rising chirps, at a few places in the loop.
        struct Call {
            float at;
            float pitch;
            int chirps;
        };
        // Chirps last 0.07 seconds and start 0.11 apart, leaving short gaps. The last call ends at
        // about 6.58 seconds, inside the 8 of the wind; a call running past the end would lengthen
        // the clip and break the loop.
        for (const Call& call : {Call{0.7f, 3200.0f, 3}, Call{2.9f, 2600.0f, 2},
                                 Call{4.6f, 3600.0f, 3}, Call{6.4f, 2900.0f, 2}}) {
            for (int i = 0; i < call.chirps; ++i) {
                parts.push_back({ClipSynth::Shaped(ClipSynth::Chirp(call.pitch, call.pitch * 1.4f,
                                                                    0.07f, Wave::Sine, 0.12f),
                                                   Strike(0.07f)),
                                 call.at + 0.11f * static_cast<float>(i)});
            }
        }
        return Mix(parts);
    }());
    return clip;
}

// The caller has to keep the returned thread: destroying a std::jthread joins it, and the work
// does not look at stop requests, so dropping it would wait for the whole list.
std::jthread CueClips::MakeInBackground() {
    return std::jthread([] {
        constexpr AudioClipPtr (*kMakers[])() = {&Music,
                                                 &Ok,
                                                 &Cancel,
                                                 &CoinsReceived,
                                                 &Selected,
                                                 &LoanPaid,
                                                 &LoanReceived,
                                                 &LangSelect,
                                                 &StarClick,
                                                 &SkinSelect,
                                                 &Grain,
                                                 &VehicleOn,
                                                 &VehicleOff,
                                                 &CropCutting,
                                                 &TimerCountdown,
                                                 &MissionCompleted,
                                                 &ObjectiveCompleted,
                                                 &Failed,
                                                 &Revive,
                                                 &NoCoins};
        // An exception leaving a thread's function would end the program. Catching it outside the
        // loop gives up the rest of the list; those clips are then built on first use.
        try {
            for (const auto make : kMakers) {
                make();
            }
        } catch (const std::exception&) {
            // A clip that could not be made here is made again when the game asks for it.
        }
#ifdef __GLIBC__
        // The float samples the clips were made from are handed back to the system rather than
        // kept by the allocator for a thread that has finished.
        malloc_trim(0);
#endif
    });
}

// Note 69 is 440 Hz and 12 notes double the frequency: 81 gives 880, and 72 gives about 523.
float CueClips::Midi(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

// The strike takes the tone's own length, so the note has faded out by its end.
CueClips::Samples CueClips::Bell(float frequency, float seconds, Wave wave, float amplitude) {
    return ClipSynth::Shaped(ClipSynth::Tone(frequency, seconds, wave, amplitude), Strike(seconds));
}

// The fades of 10 and 30 ms keep the tone from clicking at its ends; notes should be longer than
// the two together to reach a steady level.
CueClips::Samples CueClips::Held(float frequency, float seconds, Wave wave, float amplitude) {
    return ClipSynth::Shaped(ClipSynth::Tone(frequency, seconds, wave, amplitude),
                             Fade(0.01f, 0.03f));
}

// Zero or negative time gives an empty buffer, which keeps a negative value away from SamplesIn.
CueClips::Samples CueClips::Silence(float seconds) {
    return Samples(seconds > 0.0f ? SamplesIn(seconds) : 0);
}

// The result is as long as the latest-ending part, and empty if there are none. Clamping comes
// after the last part, so the order of the parts does not matter to it.
CueClips::Samples CueClips::Mix(const std::vector<Placed>& parts) {
    Samples mix;
    for (const Placed& part : parts) {
        Add(mix, part.samples, part.at);
    }
    HoldInRange(mix);
    return mix;
}

void CueClips::Add(Samples& mix, const Samples& part, float at) {
    const std::size_t start = SamplesIn(at);
    // Grows the mix with silence when the part runs past its end, and never shortens it: a part of
    // 50 samples at 100 takes a mix of 120 to 150.
    mix.resize(std::max(mix.size(), start + part.size()), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) {
        mix[start + i] += part[i];
    }
}

// A plain cut at full scale: parts summing to 1.3 come out as 1.
void CueClips::HoldInRange(Samples& samples) {
    for (float& sample : samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

// The filter starts from silence, which suits sounds played once; loops use LoopedLowPass.
CueClips::Samples CueClips::LowPass(Samples samples, float cutoff) {
    Filter(samples, cutoff, 0.0f);
    return samples;
}

// Starting the real pass from that state makes the first sample follow on from the last, so no
// click is heard where the loop wraps. Starting from 0 would leave a jump there.
CueClips::Samples CueClips::LoopedLowPass(Samples samples, float cutoff) {
    // A first pass over a copy finds the state the filter is in at the end of the loop.
    Samples warmUp = samples;
    const float end = Filter(warmUp, cutoff, 0.0f);
    Filter(samples, cutoff, end);
    return samples;
}

// A muffled burst of noise, then two overlapping bells at 0.05 and 0.15 seconds; the whole lasts
// 0.65.
CueClips::Samples CueClips::Till(int firstNote, int secondNote) {
    Samples clunk =
        ClipSynth::Shaped(LowPass(ClipSynth::Noise(0.04f, 0.6f, 3), 1200.0f), Strike(0.04f));
    return Mix({{std::move(clunk)},
                {Bell(Midi(firstNote), 0.45f, Wave::Sine, 0.35f), 0.05f},
                {Bell(Midi(secondNote), 0.5f, Wave::Sine, 0.35f), 0.15f}});
}

// The envelope goes on after mixing, so the sweep and the noise swell and fade as one sound.
CueClips::Samples CueClips::Rumble(float fromFrequency, float toFrequency, Envelope envelope) {
    constexpr float kSeconds = 1.2f;
    return ClipSynth::Shaped(
        Mix({{LowPass(ClipSynth::Chirp(fromFrequency, toFrequency, kSeconds, Wave::Saw, 0.5f),
                      500.0f)},
             {LowPass(ClipSynth::Noise(kSeconds, 0.3f, 5), 250.0f)}}),
        envelope);
}

}  // namespace fw
