#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Writes 8-bit RGB pictures as compressed PNG files through libpng, so a screenshot of a busy
// scene at phone sizes stays well under a megabyte.
class PngWriter {
  public:
    // rows: height rows of width * 3 bytes, top row first.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rows);
};

}  // namespace fw
