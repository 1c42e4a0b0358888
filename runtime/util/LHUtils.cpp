/*
 * Gathers independent static helpers that keep no state of their own between calls. Only the
 * property-list conversion has a control path worth knowing: the array and dictionary functions
 * call `toValue` for each entry, and it calls them back for nested containers, so the recursion
 * goes as deep as the list is nested.
 */
#include "runtime/util/LHUtils.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistDict.h"
#include "engine/data/PlistText.h"
#include "runtime/data/LHValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/time.h>
#include <utility>

namespace {

// The reported kind alone decides the cast, so the object must not be null and its kind must match
// its class.
eng::Value toValue(const eng::PlistObject* object)
{
    switch (object->kind()) {
    case eng::PlistObject::Kind::Text:
        return eng::Value(std::string(static_cast<const eng::PlistText*>(object)->text()));
    case eng::PlistObject::Kind::Dictionary:
        return eng::Value(LHUtils::Dictionary_To_ValueMap(static_cast<const eng::PlistDict*>(object)));
    case eng::PlistObject::Kind::Array:
        return eng::Value(LHUtils::Array_To_ValueVector(static_cast<const eng::PlistArray*>(object)));
    }
    return {};
}

bool within(float v, float a, float b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

std::string LHUtils::getLastPathComponent(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash + 1 < path.size()) return path.substr(slash + 1);
    // Reached when the path ends in "/" or has none. For "ab/c/" the last slash is at 4, the
    // search text is cut to "ab/", and its slash at 2 leaves "c/". A lone folder such as "a/"
    // comes back whole.
    if (slash != 1) {
        // Without a slash, or with it in front, the whole path is searched: "/" gives "".
        const std::string before =
            (slash == std::string::npos || slash == 0) ? path : path.substr(0, slash - 1);
        const std::size_t previous = before.rfind('/');
        if (previous != std::string::npos) return path.substr(previous + 1);
    }
    return path;
}

std::string LHUtils::removeLastPathComponent(const std::string& path)
{
    // The last component is always a tail of the path, so the length cannot go below zero: "a/b/"
    // loses "b/" and leaves "a/".
    return path.substr(0, path.size() - getLastPathComponent(path).size());
}

std::string LHUtils::getImagePathWithFilename(const std::string& file, const std::string& folder,
                                              const std::string& suffix)
{
    return folder + suffix + "/" + file;
}

std::uint64_t LHUtils::LHMillisecondNow()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    // Seconds are widened to 64 bits before the multiplication, which a 32-bit type would
    // overflow. The final cast drops part milliseconds: 500999 microseconds count as 500.
    const double ms =
        static_cast<double>(static_cast<std::uint64_t>(now.tv_sec) * 1000u) + now.tv_usec * 0.001;
    return static_cast<std::uint64_t>(ms);
}

LHValue* LHUtils::LHLinesIntersection(const eng::Vec2& a1, const eng::Vec2& a2, const eng::Vec2& b1,
                                      const eng::Vec2& b2)
{
    // The cross product of the two directions. It is 0 for parallel segments, overlapping ones
    // included, and for a segment of no length. For (0,0)-(4,4) and (0,4)-(4,0), d is -32, p is 0
    // and q is -16, which gives the crossing (2, 2).
    const float d = (a1.x - a2.x) * (b1.y - b2.y) - (a1.y - a2.y) * (b1.x - b2.x);
    if (d == 0.0f) return nullptr;
    const float p = a1.x * a2.y - a1.y * a2.x;
    const float q = b1.x * b2.y - b1.y * b2.x;
    const float x = ((b1.x - b2.x) * p - (a1.x - a2.x) * q) / d;
    const float y = ((b1.y - b2.y) * p - (a1.y - a2.y) * q) / d;
    // So far the point is where the endless lines cross; it counts only when it lies within the
    // extent of both segments.
    if (!within(x, a1.x, a2.x) || !within(x, b1.x, b2.x)) return nullptr;
    if (!within(y, a1.y, a2.y) || !within(y, b1.y, b2.y)) return nullptr;
    return LHValue::create(eng::Vec2(x, y));
}

eng::Vec2 LHUtils::LHPointNormalize(const eng::Vec2& p)
{
    const float length = LHPointLength(p);
    return {p.x / length, p.y / length};
}

eng::Vec2 LHUtils::LHPointScaled(const eng::Vec2& p, float factor)
{
    return {p.x * factor, p.y * factor};
}

float LHUtils::LHPointLength(const eng::Vec2& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

double LHUtils::LHNormalAbsoluteAngleDegrees(double degrees)
{
    // `fmod` keeps the sign of its input, so -90 stays -90 here and needs the added turn to become
    // 270.
    const double r = std::fmod(degrees, 360.0);
    return r >= 0.0 ? r : r + 360.0;
}

bool LHUtils::LHRectOverlapsRect(eng::Rect a, eng::Rect b)
{
    return !(b.origin.x > a.origin.x + a.size.width || b.origin.y > a.origin.y + a.size.height ||
             a.origin.x > b.origin.x + b.size.width || a.origin.y > b.origin.y + b.size.height);
}

float LHUtils::LHRandomFloat(float low, float high)
{
    // The remainder stays below the divisor, so the fraction stays below 1; rounding to float can
    // still land on `high`.
    const long r = lrand48();
    return static_cast<float>(static_cast<double>(r % 2147483647) / 2147483647.0 * (high - low) + low);
}

eng::ValueVector LHUtils::Array_To_ValueVector(const eng::PlistArray* array)
{
    eng::ValueVector values;
    if (!array) return values;
    values.reserve(array->size());
    for (std::size_t i = 0; i < array->size(); ++i)
        values.push_back(toValue(array->objectAt(i)));
    return values;
}

eng::ValueMap LHUtils::Dictionary_To_ValueMap(const eng::PlistDict* dictionary)
{
    eng::ValueMap values;
    if (!dictionary) return values;
    values.reserve(dictionary->size());
    for (std::size_t i = 0; i < dictionary->size(); ++i) {
        eng::Value value = toValue(dictionary->objectAt(i));
        const std::string_view key = dictionary->keyAt(i);
        // Entries with an empty key are dropped, and a repeated key keeps its last value.
        if (!key.empty()) values.insert_or_assign(std::string(key), std::move(value));
    }
    return values;
}
