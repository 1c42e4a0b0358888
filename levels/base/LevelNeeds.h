#pragma once

#include "levels/base/LevelDescription.h"

#include <string>
#include <vector>

// What a level asks of the asset pack, read from its description, so that content made for the
// game and the tests of that content take the names from the game itself.

// The node names the level looks up in its scene file: the ball first, then each mechanic's in
// the order of the description, each once.
std::vector<std::string> sceneNodeNames(const LevelDescription& level);

// The files the level's mechanics open by name (box effects, marker images), each once.
std::vector<std::string> mechanicFiles(const LevelDescription& level);

// The images, sounds and effects every level opens for its HUD and panels. (The label font is
// not among them: a pack without it is drawn in the system's font.)
const std::vector<std::string>& sharedLevelFiles();
