#include "scenes/SoundRig.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sound/CueClips.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
// What the sliders show before the player has chosen.
constexpr float kDefaultMusicVolume = 0.5f;
constexpr float kDefaultSfxVolume = 0.8f;

// Scene volumes. The effects group starts where its slider's default says it is.
constexpr float kEffectsVolume = kDefaultSfxVolume;
constexpr float kLanguageVolume = 0.8f;
constexpr float kEngineVolume = 0.7f;
constexpr float kCropCuttingVolume = 0.6f;
constexpr float kGrainVolume = 0.5f;
constexpr float kCountdownVolume = 0.7f;
constexpr float kJingleVolume = 0.9f;
constexpr float kTillVolume = 0.8f;
constexpr float kNoCoinsVolume = 0.8f;

// The music starts with the scene. The three working sounds start switched off, so "switched
// on" means "in use" for the mission controller that asks.
struct Cue {
    AudioSource* SoundManager::*field;
    const char* name;
    AudioClipPtr (*clip)();
    float volume;
    bool loop;
    bool playOnAwake;
    bool startsOn;
};

const Cue kCues[] = {
    {&SoundManager::audioSource, "audioSource", &CueClips::Music, kDefaultMusicVolume, true, true,
     true},
    {&SoundManager::okSound, "okSound", &CueClips::Ok, kEffectsVolume, false, false, true},
    {&SoundManager::cancel, "cancel", &CueClips::Cancel, kEffectsVolume, false, false, true},
    {&SoundManager::coinsReceived, "coinsReceived", &CueClips::CoinsReceived, kEffectsVolume, false,
     false, true},
    {&SoundManager::selected, "selected", &CueClips::Selected, kEffectsVolume, false, false, true},
    {&SoundManager::loanPaid, "loanPaid", &CueClips::LoanPaid, kEffectsVolume, false, false, true},
    {&SoundManager::langSelect, "langSelect", &CueClips::LangSelect, kLanguageVolume, false, false,
     true},
    {&SoundManager::starClick, "starClick", &CueClips::StarClick, kEffectsVolume, false, false,
     true},
    {&SoundManager::skinSelect, "skinSelect", &CueClips::SkinSelect, kEffectsVolume, false, false,
     true},
    {&SoundManager::grainSound, "grainSound", &CueClips::Grain, kGrainVolume, true, false, false},
    {&SoundManager::vehicleON, "vehicleON", &CueClips::VehicleOn, kEngineVolume, false, false,
     true},
    {&SoundManager::vehicleOFF, "vehicleOFF", &CueClips::VehicleOff, kEngineVolume, false, false,
     true},
    {&SoundManager::cropCuttingSound, "cropCuttingSound", &CueClips::CropCutting,
     kCropCuttingVolume, true, false, false},
    {&SoundManager::timerCountdown, "timerCountdown", &CueClips::TimerCountdown, kCountdownVolume,
     true, false, false},
    {&SoundManager::missionCompleted, "missionCompleted", &CueClips::MissionCompleted,
     kJingleVolume, false, false, true},
    {&SoundManager::objectiveCompleted, "objectiveCompleted", &CueClips::ObjectiveCompleted,
     kJingleVolume, false, false, true},
    {&SoundManager::failedSound, "failedSound", &CueClips::Failed, kJingleVolume, false, false,
     true},
    {&SoundManager::loanReceived, "loanReceived", &CueClips::LoanReceived, kTillVolume, false,
     false, true},
    {&SoundManager::reviveSound, "reviveSound", &CueClips::Revive, kJingleVolume, false, false,
     true},
    {&SoundManager::noCoinsTune, "noCoinsTune", &CueClips::NoCoins, kNoCoinsVolume, false, false,
     true},
};

void BindSlider(Slider* slider, float initial, SoundManager& manager,
                void (SoundManager::*change)()) {
    if (!slider) {
        return;
    }
    slider->SetRange(0.0f, 1.0f);
    slider->SetValueWithoutNotify(initial);
    slider->onValueChanged.AddListener([&manager, change](float) { (manager.*change)(); });
}

void SetLabel(Text* label, float volume) {
    if (label) {
        label->text = SoundManager::ShortPercentage(volume);
    }
}
}  // namespace

SoundManager& SoundRig::Build(Scene& scene, const Settings& settings) {
    GameObject& root = scene.CreateObject(kObjectName);
    SoundManager& manager = root.AddComponent<SoundManager>();
    manager.defaultMusicVolume = kDefaultMusicVolume;
    manager.defaultSfxVolume = kDefaultSfxVolume;
    for (const Cue& cue : kCues) {
        auto& source = scene.CreateObject(cue.name, &root).AddComponent<AudioSource>(cue.clip());
        source.SetVolume(cue.volume);
        source.loop = cue.loop;
        source.playOnAwake = cue.playOnAwake;
        source.SetEnabled(cue.startsOn);
        manager.*cue.field = &source;
    }
    BindSettings(manager, settings);
    return manager;
}

void SoundRig::BindSettings(SoundManager& manager, const Settings& settings) {
    manager.musicSlider = settings.musicSlider;
    manager.sfxSlider = settings.sfxSlider;
    manager.musicPercentageText = settings.musicPercentageText;
    manager.sfxPercentageText = settings.sfxPercentageText;
    BindSlider(settings.musicSlider, manager.defaultMusicVolume, manager,
               &SoundManager::ChangeMusicVolume);
    BindSlider(settings.sfxSlider, manager.defaultSfxVolume, manager,
               &SoundManager::ChangeSFXVolume);
    SetLabel(settings.musicPercentageText, manager.defaultMusicVolume);
    SetLabel(settings.sfxPercentageText, manager.defaultSfxVolume);
}

}  // namespace fw
