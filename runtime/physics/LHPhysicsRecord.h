#pragma once

#include "engine/data/Value.h"
#include "runtime/nodes/LHNodeRecordKeys.h"

#include <string>

// The keys of a node record's "nodePhysics" dictionary and of its fixture records, and the
// typed reads the physics loaders make of them: a missing key reads as 0, false or empty.
namespace LHPhysicsRecord {

// "nodePhysics".
inline constexpr const char* Shape = "shape";
inline constexpr const char* Type = "type";
inline constexpr const char* FixedRotation = "fixedRotation";
inline constexpr const char* GravityScale = "gravityScale";
inline constexpr const char* AllowSleep = "allowSleep";
inline constexpr const char* Bullet = "bullet";
inline constexpr const char* AngularDamping = "angularDamping";
inline constexpr const char* AngularVelocity = "angularVelocity";
inline constexpr const char* LinearDamping = "linearDamping";
inline constexpr const char* LinearVelocity = "linearVelocity";
inline constexpr const char* GenericFixture = "genericFixture";
inline constexpr const char* OvalShape = "ovalShape";
inline constexpr const char* FixtureUUID = "fixtureUUID";

// A sprite frame's editor body, and each entry of its "shapes".
inline constexpr const char* Shapes = "shapes";
inline constexpr const char* Points = "points";
inline constexpr const char* Radius = "radius";
inline constexpr const char* Center = "center";

// Fixture records.
inline constexpr const char* ShapeName = LHKey::Name;
inline constexpr const char* ShapeID = "shapeID";
inline constexpr const char* Density = "density";
inline constexpr const char* Friction = "friction";
inline constexpr const char* Restitution = "restitution";
inline constexpr const char* Sensor = "sensor";
inline constexpr const char* Mask = "mask";
inline constexpr const char* Category = "category";

// The value under `key`, or null.
inline const eng::Value* find(const eng::ValueMap& record, const char* key)
{
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &it->second;
}

inline bool boolFor(const eng::ValueMap& record, const char* key)
{
    const eng::Value* v = find(record, key);
    return v && v->asBool();
}

inline int intFor(const eng::ValueMap& record, const char* key)
{
    const eng::Value* v = find(record, key);
    return v ? v->asInt() : 0;
}

inline float floatFor(const eng::ValueMap& record, const char* key)
{
    const eng::Value* v = find(record, key);
    return v ? v->asFloat() : 0.0f;
}

inline std::string stringFor(const eng::ValueMap& record, const char* key)
{
    const eng::Value* v = find(record, key);
    return v ? v->asString() : std::string();
}

} // namespace LHPhysicsRecord
