/*
 * Turns a texture, or a frame cut from one, into a single coloured quad for the renderer. The init
 * methods end in the same setters that change a live sprite later. What is shown is one rectangle
 * in points with its rotation and trim offset, and the three are replaced together. quad()
 * combines them with content size, flips and colour each time draw() runs, so no vertices are kept
 * and a setter has nothing to refresh.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

#include <utility>

namespace eng {

namespace {

constexpr const char* kMissingFrame = "Sprite: no sprite frame named %s";

template <class Init> Sprite* makeSprite(Init&& init)
{
    return eng::create<Sprite>([&](Sprite* sprite) { return init(*sprite); });
}

} // namespace

Sprite* Sprite::create()
{
    return createWith<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return makeSprite([&](Sprite& s) { return s.initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrameName(name); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return makeSprite([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return makeSprite([&](Sprite& s) { return s.initWithTexture(texture); });
}

bool Sprite::init()
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file)
{
    Texture2D* texture = TextureCache::instance().addImage(file); // logs when it fails
    return texture && initWithTexture(texture);
}

bool Sprite::initWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    if (!frame) {
        log(kMissingFrame, name.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    // A null frame fails before init() runs, so the node is left untouched.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    if (!texture || !init()) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(const std::string& file)
{
    if (Texture2D* texture = TextureCache::instance().addImage(file)) {
        setTexture(texture);
        // Needed because the overload above keeps a rectangle the sprite already had, which may
        // have been cut for another image. This also clears the rotation and trim offset of an
        // earlier frame.
        setTextureRect(Rect(Vec2(), texture->getContentSize()));
    }
}

void Sprite::setTexture(Texture2D* texture)
{
    if (texture == texture_) return;
    texture_ = texture;
    // Only an empty rectangle is replaced by the whole image. A sprite that shows a cut of 30x40
    // points keeps that cut when its texture is swapped.
    if (texture_ && rect_.size == Size()) setTextureRect(Rect(Vec2(), texture_->getContentSize()));
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return;
    // The texture goes first: on a sprite without a rectangle it brings in the whole image, and
    // the frame's own cut must have the last word.
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize(), frame->getOffset());
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size, Vec2());
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize, const Vec2& offset)
{
    rect_ = rect;
    rectRotated_ = rotated;
    offset_ = offset;
    // The untrimmed size is used, so frames trimmed differently from originals of equal size leave
    // the content box unchanged.
    setContentSize(untrimmedSize);
}

void Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
}

void Sprite::setFlippedY(bool flipped)
{
    flippedY_ = flipped;
}

std::array<Vertex, 4> Sprite::quad() const
{
    // The trimmed rectangle sits in the untrimmed content, moved by the sheet's offset.
    const Size& content = getContentSize();
    // With content 100x80, a rectangle of 60x40 and offset (5,-10), the origin is (20+5, 20-10) =
    // (25,10) and the opposite corner (85,50).
    const Vec2 origin((content.width - rect_.size.width) * 0.5f + offset_.x,
                      (content.height - rect_.size.height) * 0.5f + offset_.y);
    const Vec2 corner = origin + Vec2(rect_.size.width, rect_.size.height);

    float left = 0.0f, right = 1.0f, top = 0.0f, bottom = 1.0f;
    Vec2 bl, br, tl, tr; // texture coordinates of the quad's corners
    // Without a texture, or with one of no pixels, the coordinates stay 0..1 and nothing is
    // divided by zero.
    if (texture_ && texture_->getPixelsWide() > 0 && texture_->getPixelsHigh() > 0) {
        const float scale = Director::getInstance()->getContentScaleFactor();
        const float texW = static_cast<float>(texture_->getPixelsWide());
        const float texH = static_cast<float>(texture_->getPixelsHigh());
        // A rotated frame is stored turned a quarter clockwise: its width runs down the image.
        const float w = (rectRotated_ ? rect_.size.height : rect_.size.width) * scale;
        const float h = (rectRotated_ ? rect_.size.width : rect_.size.height) * scale;
        // Points become pixels, then fractions of the image. At scale 2 in a 200x200 pixel
        // texture, a 30x40 rectangle at (10,20) spans 0.1..0.4 across and 0.2..0.6 down; rotated,
        // its sides change places and it spans 0.1..0.5 and 0.2..0.5.
        left = rect_.origin.x * scale / texW;
        right = (rect_.origin.x * scale + w) / texW;
        top = rect_.origin.y * scale / texH;
        bottom = (rect_.origin.y * scale + h) / texH;
    }
    if (rectRotated_) {
        bl = {left, top};
        br = {left, bottom};
        tl = {right, top};
        tr = {right, bottom};
    } else {
        bl = {left, bottom};
        br = {right, bottom};
        tl = {left, top};
        tr = {right, top};
    }
    // Flips come after the rotated case, so they follow the sprite's own axes and not those of the
    // stored image. With both set, each corner ends up with the coordinates of the one diagonally
    // opposite.
    if (flippedX_) {
        std::swap(bl, br);
        std::swap(tl, tr);
    }
    if (flippedY_) {
        std::swap(bl, tl);
        std::swap(br, tr);
    }
    const Color3B& rgb = getColor();
    const Color4B color{rgb.r, rgb.g, rgb.b, getDisplayedOpacity()};
    return {Vertex{origin, bl, color}, Vertex{{corner.x, origin.y}, br, color},
            Vertex{{origin.x, corner.y}, tl, color}, Vertex{corner, tr, color}};
}

void Sprite::draw(Renderer* renderer, const Mat4& transform)
{
    if (!renderer || rect_.size.width <= 0.0f || rect_.size.height <= 0.0f) return;
    const std::array<Vertex, 4> corners = quad();
    renderer->addCommand(RenderCommand::quads(getGlobalZOrder(), texture_, blend_, transform,
                                              std::vector<Vertex>(corners.begin(), corners.end())));
}

} // namespace eng
