/*
 * Chooses the store's path from environment values alone, without creating a folder or looking for
 * the file.
 */
#include "platform/prefs/PreferenceStorePath.h"

#include <cstdlib>

namespace fw {

namespace {
const std::filesystem::path kStoreInDataFolder = std::filesystem::path("furrowick") / "prefs.db";

// The base directory rules ignore values that are empty or relative.
bool Usable(const char* folder) {
    // The null test comes first because a path cannot be built from a null pointer.
    return folder && std::filesystem::path(folder).is_absolute();
}
}  // namespace

std::filesystem::path PreferenceStorePath::Default() {
    return For(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path PreferenceStorePath::For(const char* dataHome, const char* home) {
    // A relative dataHome such as "data" is passed over and home is tried.
    if (Usable(dataHome)) {
        return std::filesystem::path(dataHome) / kStoreInDataFolder;
    }
    if (Usable(home)) {
        return std::filesystem::path(home) / ".local" / "share" / kStoreInDataFolder;
    }
    return {};
}

}  // namespace fw
