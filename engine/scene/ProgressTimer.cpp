/*
 * Draws a sprite partly, as a progress bar, by cutting its quad down to a rectangle of fractions.
 * The setters force their input into range, visibleFraction() turns percentage, midpoint and
 * change rate into that rectangle, and draw() interpolates the sprite's corners at its edges.
 * Positions and texture coordinates are cut alike, so the image is revealed, not squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Non-finite input becomes 0; clamp alone would let NaN through.
float unit(float value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

Vec2 lerp(const Vec2& a, const Vec2& b, float t)
{
    return a + (b - a) * t;
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return eng::create<ProgressTimer>([&](ProgressTimer* timer) { return timer->initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!sprite || !init()) return false;
    sprite_ = sprite;
    setAnchorPoint({0.5f, 0.5f});
    // Copied once here; draw() takes its geometry from the sprite's quad instead.
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    midpoint_ = {unit(midpoint.x), unit(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    barChangeRate_ = {unit(rate.x), unit(rate.y)};
}

void ProgressTimer::setPercentage(float percentage)
{
    percentage_ = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

Rect ProgressTimer::visibleFraction() const
{
    const float alpha = percentage_ / 100.0f;
    // An axis that changes shows alpha of its length; one that does not is always full.
    const float width = 1.0f - barChangeRate_.x * (1.0f - alpha);
    const float height = 1.0f - barChangeRate_.y * (1.0f - alpha);
    // The midpoint shares out the hidden part. At 25 percent with rate (1, 0), the width is 0.25:
    // midpoint x 0 shows 0 to 0.25, and 0.5 shows 0.375 to 0.625.
    return {midpoint_.x * (1.0f - width), midpoint_.y * (1.0f - height), width, height};
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform)
{
    const Rect part = visibleFraction();
    if (!renderer || !sprite_ || part.size.width <= 0.0f || part.size.height <= 0.0f) return;
    const std::array<Vertex, 4> quad = sprite_->quad();
    const std::uint8_t opacity = getDisplayedOpacity();
    // A point of the sprite's quad at fractions (u, v), position and texture coordinate alike.
    auto at = [&](float u, float v) {
        // Starting from the first corner gives all four its colour.
        Vertex vertex = quad[0];
        vertex.position =
            lerp(lerp(quad[0].position, quad[1].position, u), lerp(quad[2].position, quad[3].position, u), v);
        vertex.uv = lerp(lerp(quad[0].uv, quad[1].uv, u), lerp(quad[2].uv, quad[3].uv, u), v);
        // Integer division rounds down: 200 at opacity 128 gives 100.
        vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * opacity / 255);
        return vertex;
    };
    const float left = part.getMinX(), right = part.getMaxX(), bottom = part.getMinY(), top = part.getMaxY();
    // Corners keep the order that at() expects of the sprite's quad: the bottom pair, then the top
    // pair, each left to right.
    renderer->addCommand(
        RenderCommand::quads(getGlobalZOrder(), sprite_->getTexture(), sprite_->getBlendFunc(), transform,
                             {at(left, bottom), at(right, bottom), at(left, top), at(right, top)}));
}

} // namespace eng
