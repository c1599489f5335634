#pragma once

#include <filesystem>

namespace fw {

// Where the desktop game keeps its preference store when no path is given.
class PreferenceStorePath {
  public:
    // $XDG_DATA_HOME/furrowick/prefs.db, else $HOME/.local/share/furrowick/prefs.db; empty when
    // neither is set.
    static std::filesystem::path Default();
    // The same rule for the given values of XDG_DATA_HOME and HOME (either may be null).
    static std::filesystem::path For(const char* dataHome, const char* home);
};

}  // namespace fw
