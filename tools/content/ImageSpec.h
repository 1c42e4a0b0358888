#pragma once

#include "tools/content/Canvas.h"

#include <string>

namespace content {

// One image of the pack: its file name, its size in points and how it is drawn.
struct ImageSpec {
    std::string file;
    double width;
    double height;
    void (*paint)(Canvas&);
};

} // namespace content
