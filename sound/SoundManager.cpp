/*
 * Plays and stops the scene's cues, and applies, shows and stores the two volumes. Start takes the
 * stored values to the sources; the slider handlers go the other way, from slider to sources,
 * store and label. The effects' slider value is kept in effectsVolume, so that EffectVolume can
 * work out one source's share at any later time. The helpers that take a source or label pointer
 * ignore null, which is why the cue methods pass their members on unchecked.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/StringData.h"

namespace fw {

namespace {
// What the long format makes of zero, and what the label shows in its place.
const std::string kZeroLong = "00%";
const std::string kZeroShort = "0%";

// Rounds instead of truncating: 0.29f is held slightly below 0.29, and cutting off the fraction
// would show 28.
long WholePercent(float value) {
    return std::lround(static_cast<double>(value) * 100.0);
}
}  // namespace

void SoundManager::Awake() {
    instance = this;
}

void SoundManager::Start() {
    CheckAppliedVolume();
}

void SoundManager::OnDestroy() {
    // Another manager may have taken the pointer in its own Awake; the one going away must not
    // clear that.
    if (instance == this) {
        instance = nullptr;
    }
}

void SoundManager::OkSound() {
    PlayCue(okSound);
}

void SoundManager::CancelSound() {
    PlayCue(cancel);
}

void SoundManager::Selected() {
    PlayCue(selected);
}

void SoundManager::LangSelected() {
    PlayCue(langSelect);
}

void SoundManager::StarClicked() {
    PlayCue(starClick);
}

void SoundManager::SkinSelected() {
    PlayCue(skinSelect);
}

void SoundManager::MissionCompleted() {
    PlayCue(missionCompleted);
}

void SoundManager::MissionFailedSound() {
    PlayCue(failedSound);
}

void SoundManager::ObjectiveCompleted() {
    PlayCue(objectiveCompleted);
}

void SoundManager::ReviveSound() {
    PlayCue(reviveSound);
}

void SoundManager::LoanPaid() {
    PlayCue(loanPaid);
}

void SoundManager::VehicleON() {
    PlayCue(vehicleON);
}

void SoundManager::VehicleOFF() {
    PlayCue(vehicleOFF);
}

void SoundManager::HarvesterSoundOn() {
    PlayCue(cropCuttingSound);
}

void SoundManager::HarvesterSoundOff() {
    StopCue(cropCuttingSound);
}

void SoundManager::CoinsReceived() {
    PlayCue(coinsReceived);
}

void SoundManager::NoCoins() {
    PlayCue(noCoinsTune);
}

void SoundManager::LoanReceived() {
    PlayCue(loanReceived);
}

void SoundManager::TimerCountdownStart() {
    PlayCue(timerCountdown);
}

void SoundManager::TimerCountdownStop() {
    StopCue(timerCountdown);
}

void SoundManager::GrainSoundOn() {
    PlayCue(grainSound);
}

void SoundManager::GrainSoundOff() {
    StopCue(grainSound);
}

void SoundManager::DecreaseBackMusicVolume() {
    SetVolume(audioSource, kPlayMusicVolume);
}

void SoundManager::BackgroundMusicOff() {
    SetVolume(audioSource, 0.0f);
}

void SoundManager::VehicleSoundOn() {
    if (AudioSystem* audio = Audio()) {
        audio->SetPaused(false);
    }
}

void SoundManager::VehicleSoundOff() {
    if (AudioSystem* audio = Audio()) {
        audio->SetPaused(true);
    }
    // These marks stay set: VehicleSoundOn lifts the pause but does not take them back.
    for (AudioSource* source : {audioSource, timerCountdown, cropCuttingSound, grainSound}) {
        KeepThroughPause(source);
    }
}

void SoundManager::CheckAppliedVolume() {
    VehicleSoundOn();
    SetVolume(audioSource, StoredVolume(&StringData::musicVolume).value_or(defaultMusicVolume));
    // With nothing stored the music takes defaultMusicVolume, but the effects are not touched here
    // and effectsVolume stays as it was.
    if (const std::optional<float> sfx = StoredVolume(&StringData::sfxVolume)) {
        SetEffectsVolume(*sfx);
    }
}

void SoundManager::AppliedVolumeUI() {
    // Moving a slider here runs its bound change operation too; the short label written
    // afterwards is the one left showing.
    const float music = StoredVolume(&StringData::musicVolume).value_or(defaultMusicVolume);
    if (musicSlider) {
        musicSlider->SetValue(music);
    }
    SetLabel(musicPercentageText, ShortPercentage(music));

    const float sfx = StoredVolume(&StringData::sfxVolume).value_or(defaultSfxVolume);
    if (sfxSlider) {
        sfxSlider->SetValue(sfx);
    }
    SetLabel(sfxPercentageText, ShortPercentage(sfx));
}

void SoundManager::ChangeMusicVolume() {
    if (!musicSlider) {
        return;
    }
    const float value = musicSlider->Value();
    SetVolume(audioSource, value);
    // Reads the level back from the source, so that what is stored is what the source holds; the
    // slider's own value serves only when there is no source.
    StoreVolume(&StringData::musicVolume, audioSource ? audioSource->Volume() : value);
    // Silence is judged on the rounded text, so the label and the switch cannot disagree: 0.004
    // gives "00%" and turns the music source off, 0.006 gives "01%" and leaves it on.
    const bool silent = LongPercentage(value) == kZeroLong;
    SetLabel(musicPercentageText, silent ? kZeroShort : LongPercentage(value));
    if (audioSource) {
        audioSource->SetEnabled(!silent);
    }
}

void SoundManager::ChangeSFXVolume() {
    if (!sfxSlider) {
        return;
    }
    const float value = sfxSlider->Value();
    // Effects are not switched off at zero as the music is: PlayCue enables its source each time,
    // so the volume alone has to quieten them.
    SetEffectsVolume(value);
    StoreVolume(&StringData::sfxVolume, value);
    const std::string label = LongPercentage(value);
    SetLabel(sfxPercentageText, label == kZeroLong ? kZeroShort : label);
}

// The coroutine holds a reference across the wait, so the source must outlive it. A two-second
// clip is switched off after 2.5 seconds, a source without a clip after 0.5.
Routine SoundManager::StopAudioSource(AudioSource& source) {
    const float length = source.Clip() ? source.Clip()->Length() : 0.0f;
    co_await WaitForSeconds(length + kStopAfterClipSeconds);
    source.SetEnabled(false);
}

std::string SoundManager::LongPercentage(float value) {
    const long percent = WholePercent(value);
    // The sign is set aside before padding, so that it does not count as a digit: -0.05 becomes
    // "-05%". Three digits pass unpadded, as in "100%".
    const std::string digits = std::to_string(std::labs(percent));
    const std::string padded = digits.size() < 2 ? "0" + digits : digits;
    return (percent < 0 ? "-" : "") + padded + "%";
}

std::string SoundManager::ShortPercentage(float value) {
    return std::to_string(WholePercent(value)) + "%";
}

void SoundManager::PlayCue(AudioSource* source) {
    if (!source) {
        return;
    }
    // StopCue and StopAudioSource leave a source disabled, so it has to be enabled again before it
    // plays.
    source->SetEnabled(true);
    source->Play();
}

void SoundManager::StopCue(AudioSource* source) {
    if (!source) {
        return;
    }
    source->Stop();
    source->SetEnabled(false);
}

void SoundManager::SetVolume(AudioSource* source, float volume) {
    if (source) {
        source->SetVolume(volume);
    }
}

void SoundManager::SetLabel(Text* label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SoundManager::KeepThroughPause(AudioSource* source) {
    if (source) {
        source->ignoreListenerPause = true;
    }
}

// The engine is not in this list: EngineSound sets its source's volume each frame from
// EffectVolume and its own loudness.
std::vector<AudioSource*> SoundManager::Effects() const {
    return {okSound,     cancel,           coinsReceived,  selected,         loanPaid,
            langSelect,  starClick,        skinSelect,     grainSound,       vehicleON,
            vehicleOFF,  cropCuttingSound, timerCountdown, missionCompleted, objectiveCompleted,
            failedSound, loanReceived,     reviveSound,    noCoinsTune,      ambience};
}

void SoundManager::SetEffectsVolume(float volume) {
    // Kept even if no source is assigned, because EffectVolume reads it afterwards.
    effectsVolume = volume;
    for (AudioSource* source : Effects()) {
        const auto level = effectLevels.find(source);
        // With the slider at 0.5, an effect listed at 0.6 plays at 0.3 and an unlisted one at 0.5.
        SetVolume(source, level == effectLevels.end() ? volume : volume * level->second);
    }
}

float SoundManager::EffectVolume(const AudioSource& source) const {
    const auto level = effectLevels.find(&source);
    // Until a value has been applied, defaultSfxVolume stands in for the slider. The level lookup
    // must match the one in SetEffectsVolume, or the engine would drift from the other effects.
    return effectsVolume.value_or(defaultSfxVolume) *
           (level == effectLevels.end() ? 1.0f : level->second);
}

AudioSystem* SoundManager::Audio() const {
    return GetEngine().System<AudioSystem>();
}

PreferenceStore* SoundManager::VolumeStore() const {
    // A non-null result also promises that StringData::instance is set; StoredVolume and
    // StoreVolume rely on that when they look up the key's text through it.
    return StringData::instance ? GetServices().prefs : nullptr;
}

std::optional<float> SoundManager::StoredVolume(Key key) const {
    PreferenceStore* prefs = VolumeStore();
    if (!prefs) {
        return std::nullopt;
    }
    const std::optional<float> stored = prefs->GetFiniteFloat(StringData::instance->*key);
    if (!stored) {
        return std::nullopt;
    }
    // Only reading clamps, StoreVolume writes the value as given; a stored 1.7 comes back as 1.
    return std::clamp(*stored, 0.0f, 1.0f);
}

void SoundManager::StoreVolume(Key key, float value) const {
    if (PreferenceStore* prefs = VolumeStore()) {
        prefs->SetFloat(StringData::instance->*key, value);
    }
}

}  // namespace fw
