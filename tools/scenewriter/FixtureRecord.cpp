/*
 * Turns the fixture settings into a new plist dict on each call, so edits to the returned value
 * leave the struct unchanged.
 */
#include "tools/scenewriter/FixtureRecord.h"

#include "tools/scenewriter/SceneKeys.h"

namespace sw {

FixtureRecord FixtureRecord::named(std::string shapeName)
{
    FixtureRecord f;
    f.name = std::move(shapeName);
    return f;
}

PlistValue FixtureRecord::value() const
{
    PlistValue v = PlistValue::dict();
    v.set(key::kName, name);
    v.set(key::kShapeID, PlistValue::integer(shapeID));
    v.set(key::kDensity, PlistValue::real(density));
    v.set(key::kFriction, PlistValue::real(friction));
    v.set(key::kRestitution, PlistValue::real(restitution));
    v.set(key::kSensor, PlistValue::boolean(sensor));
    // Bit masks are stored as plain integers: the default 0xFFFF is written as 65535.
    v.set(key::kMask, PlistValue::integer(mask));
    v.set(key::kCategory, PlistValue::integer(category));
    return v;
}

} // namespace sw
