/*
 * Checks the picture's size against its buffer, then has libpng write the file in one call.
 */
#include "backends/sdl/PngWriter.h"

#include <png.h>

namespace fw {

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rows) {
    // Widening before multiplying keeps a large picture from overflowing int.
    if (width <= 0 || height <= 0 ||
        rows.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 means tightly packed rows.
    const int ok = png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

}  // namespace fw
