/*
 * Checks that an image's size and pixel buffer agree, then hands it to stb_image_write, reporting
 * failures through the error text.
 */
#include "engine/render/PngWriter.h"

#include <cerrno>
#include <cstring>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

bool writePng(const std::string& path, const Image& image, std::string& error)
{
    // The writer reads width * height * 4 bytes unchecked, so a 2x2 image must hold exactly 16.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no frame to write to " + path;
        return false;
    }
    // Cleared so that an older failure's errno is not reported as this one's.
    errno = 0;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
        return false;
    }
    return true;
}

} // namespace eng
