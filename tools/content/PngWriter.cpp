#include "tools/content/PngWriter.h"

#include <filesystem>

// Static, so that no other user of stb in the program can clash with this copy.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace content {

bool writePng(const std::string& path, const Canvas& canvas)
{
    std::error_code error;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    return stbi_write_png(path.c_str(), canvas.pixelWidth(), canvas.pixelHeight(), 4, canvas.pixels().data(),
                          canvas.pixelWidth() * 4) != 0;
}

} // namespace content
