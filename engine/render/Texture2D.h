#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

enum class TexFilter { Nearest, Linear };
enum class TexWrap { ClampToEdge, Repeat, MirroredRepeat };

// An image known by its file, or made in memory (rendered text). A file's size is read when
// the texture is made; its pixels are decoded the first time they are asked for (the GL
// upload needs them).
class Texture2D : public Ref {
public:
    // Told when a texture goes away, so that a GPU copy of it can be dropped.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void textureDestroyed(const Texture2D& texture) = 0;
    };
    // One observer for the process (the GL backend); null to stop.
    static void setObserver(Observer* observer);

    // Reads only the image header; null when the file cannot be read as an image.
    static Texture2D* createWithFile(const std::string& fullPath);
    bool initWithFile(const std::string& fullPath);
    // RGBA bytes, rows from the top; `name` stands in for a path in draws and logs.
    // Null when the size is not positive or the bytes do not match it.
    static Texture2D* createWithImage(const std::string& name, int width, int height,
                                      std::vector<unsigned char> rgba);
    bool initWithImage(const std::string& name, int width, int height, std::vector<unsigned char> rgba);
    // New pixels (and size) for a texture made in memory; refused as above.
    bool updateImage(int width, int height, std::vector<unsigned char> rgba);
    // Grows whenever the pixels change, so that an uploaded copy knows it is stale.
    unsigned getRevision() const { return revision_; }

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

    ~Texture2D() override;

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
    unsigned revision_ = 0;
};

} // namespace eng
