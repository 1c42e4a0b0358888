#pragma once

#include <string>

// A 1536 x 1024 published scene (twice as wide as the design space, so a level built on it has
// scale_X 2 and scale_Y 1) that holds only a plain node named "Net_1_2" in its game world.
std::string wideSceneXml();
