/*
 * Builds the physics dictionary of a node. The constructor writes a full set of defaults that
 * depend on the body type, and the setters then write single keys over them, each passing through
 * set() so that calls can be chained. Values are stored as given, without range checks or
 * conversions between related keys.
 */
#include "tools/scenewriter/BodyRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

// Both enums are written as their integer values, so renumbering them changes the stored records.
// The polygon list and the fixture uuid get no default; shapes that need them must add them with
// polygons() or fixtureUuid().
BodyRecord::BodyRecord(Type type, Shape shape) : record_(PlistValue::dict())
{
    record_.set(key::kShape, PlistValue::integer(static_cast<int>(shape)));
    record_.set(key::kType, PlistValue::integer(static_cast<int>(type)));
    // Only dynamic bodies get gravity and are kept awake by default; static and kinematic ones get
    // scale 0 and may sleep.
    record_.set(key::kGravityScale, PlistValue::real(type == Type::Dynamic ? 1.0 : 0.0));
    record_.set(key::kAllowSleep, PlistValue::boolean(type != Type::Dynamic));
    record_.set(key::kFixedRotation, PlistValue::boolean(false));
    record_.set(key::kBullet, PlistValue::boolean(false));
    record_.set(key::kLinearDamping, PlistValue::real(0.0));
    record_.set(key::kAngularDamping, PlistValue::real(0.0));
    record_.set(key::kLinearVelocity, PlistValue::string(pointText({0.0, 0.0})));
    record_.set(key::kAngularVelocity, PlistValue::real(0.0));
    // A default fixture is there from the start, so a body for which fixture() is never called
    // still has density 1 and friction 0.5.
    record_.set(key::kGenericFixture, FixtureRecord{}.value());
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
    return set(key::kGenericFixture, record.value());
}

BodyRecord& BodyRecord::gravityScale(double factor)
{
    return set(key::kGravityScale, PlistValue::real(factor));
}

BodyRecord& BodyRecord::allowSleep(bool allowed)
{
    return set(key::kAllowSleep, PlistValue::boolean(allowed));
}

BodyRecord& BodyRecord::fixedRotation(bool fixed)
{
    return set(key::kFixedRotation, PlistValue::boolean(fixed));
}

BodyRecord& BodyRecord::bullet(bool on)
{
    return set(key::kBullet, PlistValue::boolean(on));
}

BodyRecord& BodyRecord::linearDamping(double damping)
{
    return set(key::kLinearDamping, PlistValue::real(damping));
}

BodyRecord& BodyRecord::angularDamping(double damping)
{
    return set(key::kAngularDamping, PlistValue::real(damping));
}

BodyRecord& BodyRecord::linearVelocity(Point metresPerSecond)
{
    return set(key::kLinearVelocity, PlistValue::string(pointText(metresPerSecond)));
}

BodyRecord& BodyRecord::angularVelocity(double radiansPerSecond)
{
    return set(key::kAngularVelocity, PlistValue::real(radiansPerSecond));
}

// This writes the list only and leaves the shape kind alone, so the body must have been built with
// Shape::Polygons for the two to agree.
BodyRecord& BodyRecord::polygons(const std::vector<Polygon>& yUp)
{
    return set(key::kOvalShape, polygonList(yUp));
}

BodyRecord& BodyRecord::fixtureUuid(const std::string& uuid)
{
    return set(key::kFixtureUUID, PlistValue::string(uuid));
}

// Takes any key, including those the named setters write, so a test can store a value of another
// type or one the setters would not produce.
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
