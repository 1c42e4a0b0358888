#pragma once

#include <string>

class TempFolder;

// A small map scene file for the tests: a 2143 x 1024 "bg" node holding the 45 pairs of level
// nodes (40 x 40 points), level n at (-1000 + 45 n, +100 for odd n and -100 for even n) from
// the centre of "bg". Only levels 1 to 14 are on a 768 point wide screen before panning.
struct MapLayout {
    // Where the centre of "bg" lies, in scene points.
    double bgCentreX = 1071.5;
    double bgCentreY = 512.0;
    bool withBg = true;
    // A level node name to leave out ("" for none).
    std::string missingNode;
};

// Writes the map's scene file into the asset folder; answers its path.
std::string writeMapScene(const TempFolder& assets, const MapLayout& layout = {});
