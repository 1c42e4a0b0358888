#pragma once

#include "tools/scenewriter/Geometry.h"

#include <string>

namespace sw {

// The brace forms of typed values in scene files. Numbers are written in fixed notation with
// at most seven decimals (what readers take), trailing zeros dropped and no negative zero.
std::string numberText(double value);
std::string pointText(Point p); // {x,y}
std::string sizeText(Size s);   // {w,h}
std::string rectText(Rect r);   // {{x,y},{w,h}}
std::string colorText(Color c); // {{r,g},{b,a}}
// The frame-size key of per-device entries: width and height truncated, joined by x.
std::string frameSizeKey(Size frame);

} // namespace sw
