/*
 * Makes an image sprite for a level, scaled by its own factor times the design factors on each
 * axis; `level` must not be null.
 */
#include "levels/base/LevelPlacement.h"

#include "engine/scene/Sprite.h"

eng::Sprite* addDesignSprite(eng::Node* level, const char* image, eng::Vec2 at, float scale,
                             const DesignSpace& design, int z)
{
    eng::Sprite* sprite = eng::Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setScale(scale * design.scaleX(), scale * design.scaleY());
    sprite->setPosition(design.point(at));
    level->addChild(sprite, z);
    return sprite;
}
