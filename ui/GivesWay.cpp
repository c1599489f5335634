/*
 * Polls the panels' own active flags, null entries counting as hidden.
 */
#include "ui/GivesWay.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace fw {

void GivesWay::Update() {
    if (!group) {
        return;
    }
    const bool panelShown = std::any_of(panels.begin(), panels.end(),
                                        [](const GameObject* p) { return p && p->ActiveSelf(); });
    // Equal flags mean the group is out of step, so SetActive runs only on a change.
    if (group->ActiveSelf() == panelShown) {
        group->SetActive(!panelShown);
    }
}

}  // namespace fw
