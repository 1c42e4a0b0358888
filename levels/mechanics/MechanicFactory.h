#pragma once

#include "levels/base/LevelMechanic.h"
#include "levels/mechanics/MechanicSpecs.h"

#include <memory>

// The live mechanic for one entry of a level's description.
std::unique_ptr<LevelMechanic> makeMechanic(const MechanicSpec& spec);
