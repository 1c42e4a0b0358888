/*
 * Turns numbers and geometry values into the strings stored in scene files. Everything but the
 * frame-size key is built on numberText, so its rounding and trimming apply to points, sizes,
 * rectangles and colours alike.
 */
#include "tools/scenewriter/ValueText.h"

#include <cmath>
#include <cstdio>

namespace sw {

std::string numberText(double value)
{
    if (!std::isfinite(value)) value = 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7f", value);
    std::string text(buffer);
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        auto end = text.find_last_not_of('0');
        // Steps back over a bare dot: "2.0000000" ends as "2", while "1.5000000" ends as "1.5".
        if (end == dot) --end;
        text.erase(end + 1);
    }
    // A tiny negative such as -0.00000001 rounds to "-0.0000000" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string pointText(Point p)
{
    return "{" + numberText(p.x) + "," + numberText(p.y) + "}";
}

std::string sizeText(Size s)
{
    return "{" + numberText(s.width) + "," + numberText(s.height) + "}";
}

std::string rectText(Rect r)
{
    return "{" + pointText(r.origin) + "," + sizeText(r.size) + "}";
}

std::string colorText(Color c)
{
    return rectText({{c.r, c.g}, {c.b, c.a}});
}

std::string frameSizeKey(Size frame)
{
    return std::to_string(static_cast<long long>(frame.width)) + "x" +
           std::to_string(static_cast<long long>(frame.height));
}

} // namespace sw
