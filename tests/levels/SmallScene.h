#pragma once

#include "tools/scenewriter/Geometry.h"

#include <string>
#include <vector>

// A small published scene for trying one mechanic on its own: no gravity, so bodies stay where
// they are put and pushes show plainly, and every piece a sprite of the demo pack's stone block
// scaled to its size. The design space is 768 x 1024; `width` wider screens scale_X up.
struct SmallPiece {
    enum class Body { None, Static, Dynamic, Ball };
    std::string name;
    sw::Point centre; // design points, y up
    sw::Size size{48.0, 48.0};
    Body body = Body::Static;
    // The demo fan's image, with its "Anim_Fen" switched off at load, instead of the block.
    bool fanImage = false;
};

std::string smallSceneXml(const std::vector<SmallPiece>& pieces, double width = 768.0);
