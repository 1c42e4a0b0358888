#pragma once

#include "engine/core/Geometry.h"
#include "engine/data/Value.h"

#include <cstdint>
#include <string>

namespace eng {
class PlistArray;
class PlistDict;
} // namespace eng

class LHValue;

// Small stateless helpers of the scene runtime: path texts, image paths, a millisecond clock,
// segment intersection, point and angle arithmetic, and property-list to value conversion.
class LHUtils {
public:
    // "a/b.png" -> "b.png"; a path ending in "/" keeps its last folder: "a/b/" -> "b/".
    static std::string getLastPathComponent(const std::string& path);
    // The path without its last component, the "/" kept: "a/b/c.png" -> "a/b/".
    static std::string removeLastPathComponent(const std::string& path);
    // folder + suffix + "/" + file ("images", "-hd", "ball.png" -> "images-hd/ball.png").
    static std::string getImagePathWithFilename(const std::string& file, const std::string& folder,
                                                const std::string& suffix);
    // Wall-clock milliseconds since the epoch.
    static std::uint64_t LHMillisecondNow();
    // The crossing of segments a1-a2 and b1-b2 (end points count), autoreleased; null when none.
    static LHValue* LHLinesIntersection(const eng::Vec2& a1, const eng::Vec2& a2, const eng::Vec2& b1,
                                        const eng::Vec2& b2);
    // No guard for the zero vector (callers never pass it).
    static eng::Vec2 LHPointNormalize(const eng::Vec2& p);
    static eng::Vec2 LHPointScaled(const eng::Vec2& p, float factor);
    static float LHPointLength(const eng::Vec2& p);
    // Degrees into [0, 360).
    static double LHNormalAbsoluteAngleDegrees(double degrees);
    // Rectangles touching along an edge overlap.
    static bool LHRectOverlapsRect(eng::Rect a, eng::Rect b);
    // Uniform in [low, high] from the platform's lrand48.
    static float LHRandomFloat(float low, float high);
    // Texts become strings, dictionaries maps, arrays vectors; null gives an empty container.
    static eng::ValueVector Array_To_ValueVector(const eng::PlistArray* array);
    static eng::ValueMap Dictionary_To_ValueMap(const eng::PlistDict* dictionary);
};
