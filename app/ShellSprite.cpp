/*
 * Tries the image first and falls back to a sprite created without one.
 */
#include "app/ShellSprite.h"

#include "engine/scene/Sprite.h"

eng::Sprite* shellSprite(const std::string& file)
{
    if (eng::Sprite* sprite = eng::Sprite::create(file)) return sprite;
    return eng::Sprite::create();
}
