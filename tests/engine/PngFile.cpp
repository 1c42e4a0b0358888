/*
 * Fills an RGBA buffer with one colour and saves it through stb_image_write, whose implementation
 * is compiled in here with static linkage so that it cannot clash with another copy in the
 * program.
 */
#include "tests/engine/PngFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <filesystem>
#include <stdexcept>
#include <vector>

std::string writePng(const std::string& path, int width, int height, eng::Color4B fill)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<unsigned char> pixels;
    // The cast comes first so that the product is computed in size_t and not in int.
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {fill.r, fill.g, fill.b, fill.a});
    // Rows are packed, so the stride is width * 4 bytes. The function returns 0 on failure;
    // throwing then stops a test from going on without its image.
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
        throw std::runtime_error("cannot write " + path);
    return path;
}
