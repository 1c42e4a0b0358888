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
    v.set(key::name, name);
    v.set(key::shapeID, PlistValue::integer(shapeID));
    v.set(key::density, PlistValue::real(density));
    v.set(key::friction, PlistValue::real(friction));
    v.set(key::restitution, PlistValue::real(restitution));
    v.set(key::sensor, PlistValue::boolean(sensor));
    v.set(key::mask, PlistValue::integer(mask));
    v.set(key::category, PlistValue::integer(category));
    return v;
}

} // namespace sw
