/*
 * Creates a scene's audio sources and wires them to its SoundManager and volume controls. Build
 * makes the root object, walks the cue table to add one child source per row, and ends with
 * BindSettings. AddAmbience and AddEngine find that root by name, so they must come after Build on
 * the same scene. Effects record their relative level in the manager's effectLevels, while the
 * music stays out of it. The Play functions reach the manager through its static instance.
 */
#include "scenes/SoundRig.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sound/CueClips.h"
#include "sound/EngineSound.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
// What the sliders show before the player has chosen.
constexpr float kDefaultMusicVolume = 0.5f;
constexpr float kDefaultSfxVolume = 0.8f;

// Each source's loudness beside the others at full volume. The Sounds slider scales every
// effect, so an effect starts at its level times the slider's default; the music starts at the
// music slider's default. The interface group plays exactly at the slider's value.
constexpr float kFull = 1.0f;
// At the default effects volume of 0.8 this starts at 0.875 * 0.8 = 0.7, crop cutting at 0.6 and
// grain at 0.5.
constexpr float kEngineLevel = 0.875f;
constexpr float kCropCuttingLevel = 0.75f;
constexpr float kGrainLevel = 0.625f;
constexpr float kCountdownLevel = 0.875f;
// Under the engine and the cues: there to be noticed only when everything else is quiet.
constexpr float kAmbienceLevel = 0.3f;

// The music starts with the scene. The three working sounds start switched off, so "switched
// on" means "in use" for the mission controller that asks.
struct Cue {
    // A pointer to member, so a row can say which manager field receives its source and Build can
    // fill them all in one loop.
    AudioSource* SoundManager::*field;
    const char* name;
    // A function instead of a clip, so no clip is asked for until Build reaches the row.
    AudioClipPtr (*clip)();
    float level;
    bool loop;
    bool playOnAwake;
    bool startsOn;
};

// To add a cue, give the manager a field and add a row here. Field and name should match, since
// the child object is found under that name. The sources that start switched off are the grain,
// crop cutting and countdown loops.
const Cue kCues[] = {
    {&SoundManager::audioSource, "audioSource", &CueClips::Music, kFull, true, true, true},
    {&SoundManager::okSound, "okSound", &CueClips::Ok, kFull, false, false, true},
    {&SoundManager::cancel, "cancel", &CueClips::Cancel, kFull, false, false, true},
    {&SoundManager::coinsReceived, "coinsReceived", &CueClips::CoinsReceived, kFull, false, false,
     true},
    {&SoundManager::selected, "selected", &CueClips::Selected, kFull, false, false, true},
    {&SoundManager::loanPaid, "loanPaid", &CueClips::LoanPaid, kFull, false, false, true},
    {&SoundManager::langSelect, "langSelect", &CueClips::LangSelect, kFull, false, false, true},
    {&SoundManager::starClick, "starClick", &CueClips::StarClick, kFull, false, false, true},
    {&SoundManager::skinSelect, "skinSelect", &CueClips::SkinSelect, kFull, false, false, true},
    {&SoundManager::grainSound, "grainSound", &CueClips::Grain, kGrainLevel, true, false, false},
    {&SoundManager::vehicleON, "vehicleON", &CueClips::VehicleOn, kEngineLevel, false, false, true},
    {&SoundManager::vehicleOFF, "vehicleOFF", &CueClips::VehicleOff, kEngineLevel, false, false,
     true},
    {&SoundManager::cropCuttingSound, "cropCuttingSound", &CueClips::CropCutting, kCropCuttingLevel,
     true, false, false},
    {&SoundManager::timerCountdown, "timerCountdown", &CueClips::TimerCountdown, kCountdownLevel,
     true, false, false},
    {&SoundManager::missionCompleted, "missionCompleted", &CueClips::MissionCompleted, kFull, false,
     false, true},
    {&SoundManager::objectiveCompleted, "objectiveCompleted", &CueClips::ObjectiveCompleted, kFull,
     false, false, true},
    {&SoundManager::failedSound, "failedSound", &CueClips::Failed, kFull, false, false, true},
    {&SoundManager::loanReceived, "loanReceived", &CueClips::LoanReceived, kFull, false, false,
     true},
    {&SoundManager::reviveSound, "reviveSound", &CueClips::Revive, kFull, false, false, true},
    {&SoundManager::noCoinsTune, "noCoinsTune", &CueClips::NoCoins, kFull, false, false, true},
};

// A missing slider is skipped, which lets screens supply only some of the controls.
void BindSlider(Slider* slider, float initial, SoundManager& manager,
                void (SoundManager::*change)()) {
    if (!slider) {
        return;
    }
    slider->SetRange(0.0f, 1.0f);
    // Set without notifying and before the listener is added, so placing the slider does not count
    // as a change by the player.
    slider->SetValueWithoutNotify(initial);
    // The new value is dropped because the change operation takes no argument. The manager is
    // captured by reference and must outlive the slider's use of this listener.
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
    // The defaults have to be in the manager before BindSettings runs, as it reads them from
    // there.
    manager.defaultMusicVolume = kDefaultMusicVolume;
    manager.defaultSfxVolume = kDefaultSfxVolume;
    for (const Cue& cue : kCues) {
        auto& source = scene.CreateObject(cue.name, &root).AddComponent<AudioSource>(cue.clip());
        // The music row is recognised by its field, not by its place in the table.
        const bool music = cue.field == &SoundManager::audioSource;
        // For example, the music starts at 1.0 * 0.5 = 0.5 and the grain at 0.625 * 0.8 = 0.5.
        source.SetVolume(cue.level * (music ? kDefaultMusicVolume : kDefaultSfxVolume));
        if (!music) {
            // Keyed by the source's address. The music is left out because it has a slider of its
            // own.
            manager.effectLevels[&source] = cue.level;
        }
        source.loop = cue.loop;
        source.playOnAwake = cue.playOnAwake;
        // A source that starts off still gets its clip, volume and loop here, so it only has to be
        // enabled later.
        source.SetEnabled(cue.startsOn);
        manager.*cue.field = &source;
    }
    BindSettings(manager, settings);
    return manager;
}

void SoundRig::AddAmbience(Scene& scene, SoundManager& manager) {
    GameObject* root = scene.Find(kObjectName);
    auto& source =
        scene.CreateObject("ambience", root).AddComponent<AudioSource>(CueClips::Ambience());
    // Starts at 0.3 * 0.8 = 0.24 with the default volume Build stored.
    source.SetVolume(kAmbienceLevel * manager.defaultSfxVolume);
    // The ambience has no row in the cue table, so its level must be recorded here.
    manager.effectLevels[&source] = kAmbienceLevel;
    source.loop = true;
    source.playOnAwake = true;
    manager.ambience = &source;
}

// The root is dereferenced below, so Build must already have created it.
void SoundRig::AddEngine(Scene& scene, SoundManager& manager,
                         std::function<VehicleController*()> driven) {
    GameObject* root = scene.Find(kObjectName);
    auto& source = scene.CreateObject("engine", root).AddComponent<AudioSource>(CueClips::Engine());
    manager.effectLevels[&source] = kEngineLevel;
    source.loop = true;
    manager.engine = &source;
    // EngineSound sits on the root, not on the source's own child, and therefore gets the source
    // by pointer.
    EngineSound& engine = root->AddComponent<EngineSound>();
    engine.engine = &source;
    engine.sound = &manager;
    // A function, not a fixed vehicle, so the answer can change after setup.
    engine.driven = std::move(driven);
}

// Overwrites all four control pointers, so fields left null in `settings` clear what the manager
// held. Build may be given {} and the real controls bound later by another call.
void SoundRig::BindSettings(SoundManager& manager, const Settings& settings) {
    manager.musicSlider = settings.musicSlider;
    manager.sfxSlider = settings.sfxSlider;
    manager.musicPercentageText = settings.musicPercentageText;
    manager.sfxPercentageText = settings.sfxPercentageText;
    BindSlider(settings.musicSlider, manager.defaultMusicVolume, manager,
               &SoundManager::ChangeMusicVolume);
    BindSlider(settings.sfxSlider, manager.defaultSfxVolume, manager,
               &SoundManager::ChangeSFXVolume);
    // The sliders were set silently, so the labels need their first text written here.
    SetLabel(settings.musicPercentageText, manager.defaultMusicVolume);
    SetLabel(settings.sfxPercentageText, manager.defaultSfxVolume);
}

// Static and safe to call without a manager, so a control can use it directly as its click action.
void SoundRig::PlayOk() {
    if (SoundManager::instance) {
        SoundManager::instance->OkSound();
    }
}

void SoundRig::PlayCancel() {
    if (SoundManager::instance) {
        SoundManager::instance->CancelSound();
    }
}

void SoundRig::PlayStar() {
    if (SoundManager::instance) {
        SoundManager::instance->StarClicked();
    }
}

}  // namespace fw
