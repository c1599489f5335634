/*
 * Turns the model only while it is active, rereading the sensitivity at each drag so that a
 * changed setting takes effect at once; without a finite stored value it uses the default.
 */
#include "garage/RotatePlayer.h"

#include "platform/core/Engine.h"
#include "platform/input/PointerEvent.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/StringData.h"

namespace fw {

void RotatePlayer::OnDrag(PointerEvent& event) {
    if (!player || !player->ActiveInHierarchy()) {
        return;
    }
    const PreferenceStore& prefs = *GetServices().prefs;
    const std::string& key = StringData::instance->cameraSensitivity;
    cameraSens = prefs.GetFiniteFloat(key).value_or(defaultRotation);
    player->GetTransform().Rotate({0.0f, event.delta.x * cameraSens * GetTime().DeltaTime(), 0.0f});
}

}  // namespace fw
