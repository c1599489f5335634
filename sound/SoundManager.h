#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class AudioSource;
class AudioSystem;
class PreferenceStore;
class Slider;
class StringData;
class Text;

// The scene's music and sound cues, the stored music and effects volumes, the two volume
// sliders of the settings screen and the global sound pause around play. Every source is set
// up by the scene; the manager only switches sources on and off, plays, stops and sets volumes.
// Every reference may be left unassigned: a cue without a source, or a scene without a
// settings screen, simply does less.
class SoundManager : public Behaviour {
  public:
    static inline SoundManager* instance = nullptr;

    Slider* musicSlider = nullptr;
    Slider* sfxSlider = nullptr;
    Text* musicPercentageText = nullptr;
    Text* sfxPercentageText = nullptr;
    float defaultMusicVolume = 0.0f;
    float defaultSfxVolume = 0.0f;
    AudioSource* audioSource = nullptr;  // the background music
    AudioSource* okSound = nullptr;
    AudioSource* cancel = nullptr;
    AudioSource* coinsReceived = nullptr;
    AudioSource* selected = nullptr;
    AudioSource* loanPaid = nullptr;
    AudioSource* langSelect = nullptr;
    AudioSource* starClick = nullptr;
    AudioSource* skinSelect = nullptr;
    AudioSource* grainSound = nullptr;
    AudioSource* vehicleON = nullptr;
    AudioSource* vehicleOFF = nullptr;
    AudioSource* cropCuttingSound = nullptr;
    AudioSource* timerCountdown = nullptr;
    AudioSource* missionCompleted = nullptr;
    AudioSource* objectiveCompleted = nullptr;
    AudioSource* failedSound = nullptr;
    AudioSource* loanReceived = nullptr;
    AudioSource* reviveSound = nullptr;
    AudioSource* noCoinsTune = nullptr;
    AudioSource* ambience = nullptr;  // the farm's wind and birds, in play only
    AudioSource* engine = nullptr;    // the driven vehicle's running engine, in play only
    // How loud each effect plays, beside the others, with the Sounds slider at full; the slider
    // scales them all. An effect not listed plays at the slider's value.
    std::unordered_map<const AudioSource*, float> effectLevels;

    void Awake() override;
    // The first frame applies the stored volumes.
    void Start() override;
    void OnDestroy() override;

    // Cues: playing one switches its source on and starts it from the beginning.
    void OkSound();
    void CancelSound();
    void Selected();
    void LangSelected();
    void StarClicked();
    void SkinSelected();
    void MissionCompleted();
    void MissionFailedSound();
    void ObjectiveCompleted();
    void ReviveSound();
    void LoanPaid();
    void VehicleON();
    void VehicleOFF();
    void HarvesterSoundOn();
    void HarvesterSoundOff();
    void CoinsReceived();
    void NoCoins();
    void LoanReceived();
    void TimerCountdownStart();
    void TimerCountdownStop();
    void GrainSoundOn();
    void GrainSoundOff();

    // Music levels around play; none of them is stored.
    void DecreaseBackMusicVolume();
    void BackgroundMusicOff();
    // The global pause holds back every source but the music, the countdown, the crop cutter
    // and the grain, which VehicleSoundOff marks to play through it.
    void VehicleSoundOn();
    void VehicleSoundOff();

    // Lifts the pause, puts the music at its stored level and every effect at the stored
    // Sounds volume; with nothing stored the sources keep their scene volumes.
    void CheckAppliedVolume();
    // The main menu's settings screen: sliders and labels from the stored volumes.
    void AppliedVolumeUI();
    // Bound to the sliders' value-changed notification.
    void ChangeMusicVolume();
    void ChangeSFXVolume();
    // Switches the source off once its clip has had time to finish.
    Routine StopAudioSource(AudioSource& source);

    // What the Sounds slider gives an effect now: its value times the effect's level.
    float EffectVolume(const AudioSource& source) const;

    // "0#%": at least two digits (0.05 -> "05%").
    static std::string LongPercentage(float value);
    // "#%": no leading zero (0.05 -> "5%", 0 -> "0%").
    static std::string ShortPercentage(float value);

    static constexpr float kPlayMusicVolume = 0.01f;
    static constexpr float kStopAfterClipSeconds = 0.5f;

  private:
    static void PlayCue(AudioSource* source);
    static void StopCue(AudioSource* source);
    static void SetVolume(AudioSource* source, float volume);
    static void SetLabel(Text* label, const std::string& text);
    static void KeepThroughPause(AudioSource* source);
    // Every source but the music.
    std::vector<AudioSource*> Effects() const;
    void SetEffectsVolume(float volume);
    std::optional<float> effectsVolume;  // unset until a stored or chosen value is applied
    AudioSystem* Audio() const;
    // Keys are the catalogue's texts; without a catalogue in the scene the store is left
    // alone and nothing counts as stored.
    using Key = const std::string StringData::*;
    PreferenceStore* VolumeStore() const;
    // A stored volume held to 0..1; a value that is not a number counts as not stored.
    std::optional<float> StoredVolume(Key key) const;
    void StoreVolume(Key key, float value) const;
};

}  // namespace fw
