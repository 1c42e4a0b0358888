/*
 * Describes a cut of a texture and answers it in pixels or in points. The values are stored in
 * pixels as given, and the point getters divide by the director's current scale factor on each
 * call, so a changed factor shows in the next read.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/director/Director.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {
// Always positive: the director refuses any other factor.
float contentScale()
{
    return Director::getInstance()->getContentScaleFactor();
}
} // namespace

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels, bool rotated,
                                 const Vec2& offsetInPixels, const Size& originalSizeInPixels)
{
    return createWith<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture)
{
    if (!texture) return nullptr;
    const Size size(static_cast<float>(texture->getPixelsWide()),
                    static_cast<float>(texture->getPixelsHigh()));
    // Rectangle and original size are equal and the offset is zero, which means that nothing was
    // trimmed.
    return create(texture, Rect(Vec2(), size), false, Vec2(), size);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                       const Size& originalSizeInPixels)
{
    // A zero width or height is accepted; only negative ones are refused, before any field is
    // changed.
    if (!texture || rectInPixels.size.width < 0.0f || rectInPixels.size.height < 0.0f) return false;
    texture_ = texture;
    rect_ = rectInPixels;
    rotated_ = rotated;
    offset_ = offsetInPixels;
    originalSize_ = originalSizeInPixels;
    return true;
}

Rect SpriteFrame::getRect() const
{
    const float scale = contentScale();
    // At scale 2 a cut at (20,40) of 60x80 pixels becomes (10,20) and 30x40 points.
    return {rect_.origin / scale, rect_.size * (1.0f / scale)};
}

Vec2 SpriteFrame::getOffset() const
{
    return offset_ / contentScale();
}

Size SpriteFrame::getOriginalSize() const
{
    return originalSize_ * (1.0f / contentScale());
}

} // namespace eng
