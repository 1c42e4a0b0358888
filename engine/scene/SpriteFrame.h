#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace eng {

// A rectangle of a texture, in pixels, as a sprite sheet describes it.
class SpriteFrame : public Ref {
public:
    // `rect` is where the frame lies in the texture (its unrotated size); `offset` moves the
    // trimmed rectangle from the centre of `originalSize`.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                               const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    // The whole texture.
    static SpriteFrame* create(Texture2D* texture);
    bool init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
              const Size& originalSizeInPixels);

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRectInPixels() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffsetInPixels() const { return offset_; }
    const Size& getOriginalSizeInPixels() const { return originalSize_; }
    // The same in points.
    Rect getRect() const;
    Vec2 getOffset() const;
    Size getOriginalSize() const;

    SpriteFrame() = default;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace eng
