#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace furrowick::testing {

// A folder of its own for one test, so two runs of the suite on one machine never share a path;
// in the system's temporary folder unless another parent is given.
inline std::filesystem::path MakeTempFolder(
    const std::string& stem,
    const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / (stem + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace furrowick::testing
