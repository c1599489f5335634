#include "gameplay/ObjectiveCompletedPanel.h"

#include "platform/ui/Hud.h"

namespace fw {

ObjectiveCompletedPanel::ObjectiveCompletedPanel() {
    Invokable("Activate", &ObjectiveCompletedPanel::Activate);
}

void ObjectiveCompletedPanel::Start() {
    Hud::Show(mainMenuButton, false);
    Hud::Show(continueButton, false);
    Invoke("Activate", holdBack);
}

void ObjectiveCompletedPanel::Activate() {
    Hud::Show(mainMenuButton, true);
    Hud::Show(continueButton, true);
}

}  // namespace fw
