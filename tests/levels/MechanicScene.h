#pragma once

#include "levels/base/LevelDescription.h"
#include "tests/engine/TempFolder.h"

// A level's description on a small scene of the test's own, so that a mechanic's tests do not
// hang on a demo level's layout: every node the description names (sceneNodeNames) stands apart
// from the others on a grid, as the piece its mechanic expects (nets, whistles, bombs and fan
// images as such, anything else as a static box), and the ball rests on a floor where it can
// neither fall nor touch them. The scene file is written to `folder`; the pieces' images are the pack's.
LevelDescription onMechanicScene(LevelDescription level, const TempFolder& folder);
