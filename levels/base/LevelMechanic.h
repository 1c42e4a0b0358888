#pragma once

#include "engine/core/Geometry.h"

class LHContactInfo;
class LevelScene;

// One mechanic of a level (box tap, whistle pickup, goal...). The level owns its mechanics and
// calls them in the order its description lists them. The nodes a mechanic keeps belong to the
// level's tree; its flags say when a node has left it.
class LevelMechanic {
public:
    virtual ~LevelMechanic() = default;

    // At creation: look up the mechanic's nodes, add its own pieces to the level.
    virtual void build(LevelScene& level) {}
    // The level's flag reset.
    virtual void resetFlags() {}
    // A tap at `point` (game-world space) while the level takes taps.
    virtual void tap(LevelScene& level, eng::Vec2 point) {}
    // The level's Move_node step.
    virtual void moveNodes(LevelScene& level) {}
    // A delivered begin contact.
    virtual void beginContact(LevelScene& level, const LHContactInfo& contact) {}
};
