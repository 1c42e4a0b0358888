#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <array>
#include <string>

namespace eng {

class SpriteFrame;

// A textured quad. Anchor (0.5, 0.5); content size from the image or the frame.
class Sprite : public Node {
public:
    // An empty sprite (no texture, zero size).
    static Sprite* create();
    // Null when the image cannot be loaded (the texture cache logs the line).
    static Sprite* create(const std::string& file);
    // Null with a log line when no frame of that name is cached.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture);

    // Loads the image and shows the whole of it; a missing image keeps the current texture.
    void setTexture(const std::string& file);
    // Shows `texture`; when the sprite had no rectangle yet, the whole of it.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setSpriteFrame(SpriteFrame* frame);
    // The part of the texture shown, in points; also the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // The quad in the sprite's own space: bottom-left, bottom-right, top-left, top-right,
    // coloured with the sprite's colour and displayed opacity.
    std::array<Vertex, 4> quad() const;

    void draw(Renderer* renderer, const Mat4& transform) override;

private:
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_; // points, of the trimmed rectangle from the centre of the content
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::kAlphaNonPremultiplied;
};

} // namespace eng
