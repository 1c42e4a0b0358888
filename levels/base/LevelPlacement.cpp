#include "levels/base/LevelPlacement.h"

#include "engine/scene/Sprite.h"

eng::Sprite* addDesignSprite(eng::Node* level, const char* image, eng::Vec2 at, float scale, eng::Vec2 scales,
                             int z)
{
    eng::Sprite* sprite = eng::Sprite::create(image);
    if (!sprite) return nullptr;
    sprite->setScale(scale * scales.x, scale * scales.y);
    sprite->setPosition(designToScene(at, scales));
    level->addChild(sprite, z);
    return sprite;
}
