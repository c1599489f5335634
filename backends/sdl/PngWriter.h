#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Writes 8-bit RGB pictures as PNG files. The image data is stored without compression, which
// keeps the writer small and free of dependencies; screenshots are for checking, not shipping.
class PngWriter {
  public:
    // rows: height rows of width * 3 bytes, top row first.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rows);
};

}  // namespace fw
