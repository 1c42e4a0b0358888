/*
 * Builds gravity area records in two forms, radial and directional. Both factories start from the
 * private constructor, which writes the keys they share, then add extent, type and force.
 */
#include "tools/scenewriter/GravityAreaRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

namespace {

// These numbers are stored in the record's "type", so they must stay as they are.
constexpr int kDirectional = 0;
constexpr int kRadial = 1;

} // namespace

GravityAreaRecord::GravityAreaRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::kAreaGravity).name(name))
{
    // Scale 1 makes the extent equal to the size. The zero direction stays in radial records;
    // directional() writes its own.
    record_.scale(1, 1).set(visualkey::kDirection, PlistValue::string(pointText({0, 0})));
}

GravityAreaRecord GravityAreaRecord::radial(const std::string& name, double diameter, double force)
{
    GravityAreaRecord area(name);
    // Equal width and height make the area's width the circle's diameter.
    area.record_.size({diameter, diameter})
        .set(key::kType, PlistValue::integer(kRadial))
        .set(visualkey::kForce, PlistValue::real(force));
    return area;
}

GravityAreaRecord GravityAreaRecord::directional(const std::string& name, Size size, Point direction,
                                                 double force)
{
    GravityAreaRecord area(name);
    area.record_.size(size)
        .set(key::kType, PlistValue::integer(kDirectional))
        .set(visualkey::kDirection, PlistValue::string(pointText(direction)))
        .set(visualkey::kForce, PlistValue::real(force));
    return area;
}

} // namespace sw
