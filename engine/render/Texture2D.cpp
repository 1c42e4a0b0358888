/*
 * Holds an image's RGBA bytes and size, either handed over in memory or decoded from a PNG file,
 * the one format compiled into stb_image here. A file texture first reads only the header for its
 * size, and pixels() decodes the rest on first use. decoded_ marks a finished decode as well as a
 * failed one, so neither is repeated; a memory texture sets it at once, so its name is not opened
 * as a file. The destructor reports to the one observer that all textures share.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"

#include <utility>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace eng {

namespace {
constexpr const char* kDecodeFailed = "Texture2D: cannot decode image %s: %s";
constexpr const char* kBadImage = "Texture2D: image %s of %dx%d pixels has %zu bytes";
Texture2D::Observer* observer = nullptr;

// The product is computed in std::size_t rather than int, with four bytes a pixel: a 2 by 3 image
// must come with exactly 24 bytes.
bool imageFits(const std::string& name, int width, int height, const std::vector<unsigned char>& rgba)
{
    if (width > 0 && height > 0 &&
        rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return true;
    log(kBadImage, name.c_str(), width, height, rgba.size());
    return false;
}
} // namespace

void Texture2D::setObserver(Observer* newObserver)
{
    observer = newObserver;
}

Texture2D::~Texture2D()
{
    if (observer) observer->textureDestroyed(*this);
}

Texture2D* Texture2D::createWithImage(const std::string& name, int width, int height,
                                      std::vector<unsigned char> rgba)
{
    return eng::create<Texture2D>(
        [&](Texture2D* texture) { return texture->initWithImage(name, width, height, std::move(rgba)); });
}

bool Texture2D::initWithImage(const std::string& name, int width, int height, std::vector<unsigned char> rgba)
{
    path_ = name;
    return updateImage(width, height, std::move(rgba));
}

// Checks before it changes a field, so refused pixels leave the old image, size and revision as
// they were.
bool Texture2D::updateImage(int width, int height, std::vector<unsigned char> rgba)
{
    if (!imageFits(path_, width, height, rgba)) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    decoded_ = true;
    ++revision_;
    return true;
}

Texture2D* Texture2D::createWithFile(const std::string& fullPath)
{
    return eng::create<Texture2D>([&](Texture2D* texture) { return texture->initWithFile(fullPath); });
}

// The path and size are stored only once the header has been accepted; the bytes stay undecoded
// until pixels().
bool Texture2D::initWithFile(const std::string& fullPath)
{
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(fullPath.c_str(), &width, &height, &channels) || width <= 0 || height <= 0) return false;
    path_ = fullPath;
    width_ = width;
    height_ = height;
    return true;
}

// With a content scale factor of 2, an image 200 pixels wide measures 100 points.
Size Texture2D::getContentSize() const
{
    const float scale = Director::getInstance()->getContentScaleFactor();
    return {width_ / scale, height_ / scale};
}

void Texture2D::setTexParameters(TexFilter minFilter, TexFilter magFilter, TexWrap wrapS, TexWrap wrapT)
{
    minFilter_ = minFilter;
    magFilter_ = magFilter;
    setWrap(wrapS, wrapT);
}

void Texture2D::setWrap(TexWrap wrapS, TexWrap wrapT)
{
    wrapS_ = wrapS;
    wrapT_ = wrapT;
}

const std::vector<unsigned char>& Texture2D::pixels() const
{
    if (decoded_) return pixels_;
    // Set before the decode, so that a failure is remembered: later calls return the empty vector
    // without reading the file or logging again.
    decoded_ = true;
    int width = 0, height = 0, channels = 0;
    // The 4 makes stb_image deliver RGBA whatever the file holds, so the byte count below uses 4
    // and not `channels`.
    unsigned char* data = stbi_load(path_.c_str(), &width, &height, &channels, 4);
    if (!data) {
        log(kDecodeFailed, path_.c_str(), stbi_failure_reason());
        return pixels_;
    }
    // The file may have changed since its header was read; trust what was decoded.
    pixels_.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    // Callers may already have used the header's size, so pixels of another size are dropped and
    // the texture counts as undecodable.
    if (width != width_ || height != height_) {
        log(kDecodeFailed, path_.c_str(), "size changed since it was loaded");
        pixels_.clear();
    }
    return pixels_;
}

} // namespace eng
