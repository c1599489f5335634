/*
 * Builds the completion keys and the values stored under them, and keeps the pointer to the
 * scene's catalogue current.
 */
#include "state/StringData.h"

namespace fw {

void StringData::Awake() {
    instance = this;
}

void StringData::OnDestroy() {
    // Another catalogue may have taken the pointer in its own Awake; clearing it then would lose
    // the live one.
    if (instance == this) {
        instance = nullptr;
    }
}

std::string StringData::LevelCompletionKey(int mission, int level) {
    return std::to_string(mission) + std::to_string(level) + std::string(kCompleted);
}

std::int32_t StringData::LevelCompletionValue(int mission, int level) {
    return 10 * mission + level;
}

std::string StringData::ChoreCompletionKey(int chore) {
    return std::string(kChorePrefix) + std::to_string(chore) + std::string(kCompleted);
}

std::int32_t StringData::ChoreCompletionValue(int chore) {
    return chore;
}

std::string StringData::MissionCompletionKey(int mission) {
    return std::to_string(mission) + std::string(kLastLevel);
}

}  // namespace fw
