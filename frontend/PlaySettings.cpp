/*
 * Flips a stored switch and then rewrites both labels from the store, so the panel shows what was
 * kept and holds no copy of its own.
 */
#include "frontend/PlaySettings.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Hud.h"
#include "state/PlayRecords.h"

namespace fw {

namespace {
const char* const kRelaxedLabel = "Relaxed: ";
const char* const kGhostLabel = "Ghost: ";

// Returns a std::string so that a plain C string label can be joined to it with +.
std::string OnOff(bool on) {
    return on ? "ON" : "OFF";
}
}  // namespace

void PlaySettings::Start() {
    Show();
}

void PlaySettings::ToggleRelaxed() {
    PlayRecords records(*GetServices().prefs);
    records.SetRelaxed(!records.Relaxed());
    Show();
}

void PlaySettings::ToggleGhost() {
    PlayRecords records(*GetServices().prefs);
    records.SetGhostShown(!records.GhostShown());
    Show();
}

void PlaySettings::Show() {
    const PlayRecords records(*GetServices().prefs);
    Hud::Write(relaxedText, kRelaxedLabel + OnOff(records.Relaxed()));
    Hud::Write(ghostText, kGhostLabel + OnOff(records.GhostShown()));
}

}  // namespace fw
