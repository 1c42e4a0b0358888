#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace eng {

// Draws part of a sprite: a bar that grows with the percentage. Anchor (0.5, 0.5).
// The midpoint is where the bar starts (0: left/bottom, 1: right/top, 0.5: the centre);
// the bar change rate says which axes change (1) and which are always full (0).
class ProgressTimer : public Node {
public:
    enum class Type { Bar };

    // Null when `sprite` is null.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Each component clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Clamped to 0..100; not-a-number counts as 0.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_; }

    // The shown part as fractions of the content: origin and size, each 0..1.
    Rect visibleFraction() const;

    void draw(Renderer* renderer, const Mat4& transform) override;

private:
    RefPtr<Sprite> sprite_; // not a child
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.0f, 0.0f};
    Vec2 barChangeRate_{1.0f, 0.0f};
    float percentage_ = 0.0f;
};

} // namespace eng
