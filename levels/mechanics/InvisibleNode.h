#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

// A scene node the level hides as it is built. Nothing shows it again; it keeps its place and
// its body in the scene.
class InvisibleNode : public LevelMechanic {
public:
    explicit InvisibleNode(InvisibleNodeSpec spec) : spec_(std::move(spec)) {}

    void build(LevelScene& level) override;

private:
    InvisibleNodeSpec spec_;
};
