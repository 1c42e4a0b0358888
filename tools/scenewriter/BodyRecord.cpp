#include "tools/scenewriter/BodyRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

BodyRecord::BodyRecord(Type type, Shape shape) : record_(PlistValue::dict())
{
    record_.set(key::shape, PlistValue::integer(static_cast<int>(shape)));
    record_.set(key::type, PlistValue::integer(static_cast<int>(type)));
    record_.set(key::gravityScale, PlistValue::real(type == Type::Dynamic ? 1.0 : 0.0));
    record_.set(key::allowSleep, PlistValue::boolean(type != Type::Dynamic));
    record_.set(key::fixedRotation, PlistValue::boolean(false));
    record_.set(key::bullet, PlistValue::boolean(false));
    record_.set(key::linearDamping, PlistValue::real(0.0));
    record_.set(key::angularDamping, PlistValue::real(0.0));
    record_.set(key::linearVelocity, PlistValue::string(pointText({0.0, 0.0})));
    record_.set(key::angularVelocity, PlistValue::real(0.0));
    record_.set(key::genericFixture, FixtureRecord{}.value());
}

BodyRecord BodyRecord::dynamic(Shape shape)
{
    return BodyRecord(Type::Dynamic, shape);
}

BodyRecord BodyRecord::fixed(Shape shape)
{
    return BodyRecord(Type::Static, shape);
}

BodyRecord& BodyRecord::fixture(const FixtureRecord& record)
{
    return set(key::genericFixture, record.value());
}

BodyRecord& BodyRecord::gravityScale(double factor)
{
    return set(key::gravityScale, PlistValue::real(factor));
}

BodyRecord& BodyRecord::allowSleep(bool allowed)
{
    return set(key::allowSleep, PlistValue::boolean(allowed));
}

BodyRecord& BodyRecord::fixedRotation(bool fixed)
{
    return set(key::fixedRotation, PlistValue::boolean(fixed));
}

BodyRecord& BodyRecord::bullet(bool on)
{
    return set(key::bullet, PlistValue::boolean(on));
}

BodyRecord& BodyRecord::linearDamping(double damping)
{
    return set(key::linearDamping, PlistValue::real(damping));
}

BodyRecord& BodyRecord::angularDamping(double damping)
{
    return set(key::angularDamping, PlistValue::real(damping));
}

BodyRecord& BodyRecord::linearVelocity(Point metresPerSecond)
{
    return set(key::linearVelocity, PlistValue::string(pointText(metresPerSecond)));
}

BodyRecord& BodyRecord::angularVelocity(double radiansPerSecond)
{
    return set(key::angularVelocity, PlistValue::real(radiansPerSecond));
}

BodyRecord& BodyRecord::polygons(const std::vector<Polygon>& yUp)
{
    return set(key::ovalShape, polygonList(yUp));
}

BodyRecord& BodyRecord::fixtureUuid(const std::string& uuid)
{
    return set(key::fixtureUUID, PlistValue::string(uuid));
}

BodyRecord& BodyRecord::set(const std::string& key, PlistValue value)
{
    record_.set(key, std::move(value));
    return *this;
}

BodyRecord& BodyRecord::remove(const std::string& key)
{
    record_.remove(key);
    return *this;
}

} // namespace sw
