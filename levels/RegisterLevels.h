#pragma once

#include "levels/base/LevelDescription.h"

#include <vector>

// The description of every level built so far, in level order: a new level joins here.
const std::vector<const LevelDescription*>& builtLevels();

// Adds every level built so far to LevelRegistry::instance(); safe to call again.
void registerLevels();
