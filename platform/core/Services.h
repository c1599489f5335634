#pragma once

namespace fw {

class AdSdk;
class Application;
class Device;
class PreferenceStore;

// The device services a game reaches through its scene. The program creates them once and
// hands them to the engine; tests install fakes.
struct Services {
    PreferenceStore* prefs = nullptr;
    Device* device = nullptr;
    Application* application = nullptr;
    AdSdk* ads = nullptr;
};

}  // namespace fw
