#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

enum class TexFilter { Nearest, Linear };
enum class TexWrap { ClampToEdge, Repeat, MirroredRepeat };

// An image known by its file. The size is read when the texture is made; the pixels are
// decoded from the file the first time they are asked for (the GL upload needs them).
class Texture2D : public Ref {
public:
    // Reads only the image header; null when the file cannot be read as an image.
    static Texture2D* createWithFile(const std::string& fullPath);
    bool initWithFile(const std::string& fullPath);

    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Size in points (pixels divided by the content scale factor).
    Size getContentSize() const;

    void setTexParameters(TexFilter minFilter, TexFilter magFilter, TexWrap wrapS, TexWrap wrapT);
    void setWrap(TexWrap wrapS, TexWrap wrapT);
    TexFilter getMinFilter() const { return minFilter_; }
    TexFilter getMagFilter() const { return magFilter_; }
    TexWrap getWrapS() const { return wrapS_; }
    TexWrap getWrapT() const { return wrapT_; }

    // Straight (not premultiplied) alpha, as PNG files hold it.
    bool hasPremultipliedAlpha() const { return false; }
    // RGBA bytes, rows from the top; empty when decoding fails (one log line).
    const std::vector<unsigned char>& pixels() const;

private:
    std::string path_;
    int width_ = 0;
    int height_ = 0;
    TexFilter minFilter_ = TexFilter::Linear;
    TexFilter magFilter_ = TexFilter::Linear;
    TexWrap wrapS_ = TexWrap::ClampToEdge;
    TexWrap wrapT_ = TexWrap::ClampToEdge;
    mutable std::vector<unsigned char> pixels_;
    mutable bool decoded_ = false;
};

} // namespace eng
