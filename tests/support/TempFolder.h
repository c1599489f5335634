#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace furrowick::testing {

// A folder of its own for one test, so two runs of the suite on one machine never share a path.
inline std::filesystem::path MakeTempFolder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace furrowick::testing
