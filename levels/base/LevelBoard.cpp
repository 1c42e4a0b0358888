/*
 * Holds a level's named flags and a cache of its sprites that node() fills on demand. removeNode()
 * goes through node(), so a name not asked for before is looked up first, and a removed one
 * answers null from then on.
 */
#include "levels/base/LevelBoard.h"

#include "levels/base/LevelScene.h"
#include "runtime/nodes/LHSprite.h"

int LevelBoard::flag(const std::string& name) const
{
    const auto found = flags_.find(name);
    return found == flags_.end() ? 0 : found->second;
}

void LevelBoard::setFlag(const std::string& name, int value)
{
    flags_[name] = value;
}

void LevelBoard::resetFlags()
{
    for (auto& [name, value] : flags_)
        value = 0;
}

LHSprite* LevelBoard::node(const std::string& name)
{
    auto found = nodes_.find(name);
    if (found == nodes_.end()) found = nodes_.emplace(name, Entry{level_.lookUpSprite(name), false}).first;
    return found->second.left ? nullptr : found->second.sprite;
}

bool LevelBoard::removeNode(const std::string& name)
{
    LHSprite* sprite = node(name);
    if (!sprite) return false;
    // Marked before the sprite is detached: detaching may free it, and the pointer kept in the
    // entry must not be handed out again.
    nodes_[name].left = true;
    sprite->removeFromParent();
    return true;
}

bool LevelBoard::hasLeft(const std::string& name) const
{
    const auto found = nodes_.find(name);
    return found != nodes_.end() && found->second.left;
}
