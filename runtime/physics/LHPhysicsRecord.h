#pragma once

#include "engine/data/Value.h"
#include "runtime/nodes/LHNodeRecordKeys.h"

#include <string>

// The keys of a node record's "nodePhysics" dictionary and of its fixture records, and the
// typed reads the physics loaders make of them: a missing key reads as 0, false or empty.
namespace LHPhysicsRecord {

// "nodePhysics".
inline constexpr const char* kShape = "shape";
inline constexpr const char* kType = "type";
inline constexpr const char* kFixedRotation = "fixedRotation";
inline constexpr const char* kGravityScale = "gravityScale";
inline constexpr const char* kAllowSleep = "allowSleep";
inline constexpr const char* kBullet = "bullet";
inline constexpr const char* kAngularDamping = "angularDamping";
inline constexpr const char* kAngularVelocity = "angularVelocity";
inline constexpr const char* kLinearDamping = "linearDamping";
inline constexpr const char* kLinearVelocity = "linearVelocity";
inline constexpr const char* kGenericFixture = "genericFixture";
inline constexpr const char* kOvalShape = "ovalShape";
inline constexpr const char* kFixtureUUID = "fixtureUUID";

// A sprite frame's editor body, and each entry of its "shapes".
inline constexpr const char* kShapes = "shapes";
inline constexpr const char* kPoints = "points";
inline constexpr const char* kRadius = "radius";
inline constexpr const char* kCenter = "center";

// Fixture records.
inline constexpr const char* kShapeName = LHKey::kName;
inline constexpr const char* kShapeID = "shapeID";
inline constexpr const char* kDensity = "density";
inline constexpr const char* kFriction = "friction";
inline constexpr const char* kRestitution = "restitution";
inline constexpr const char* kSensor = "sensor";
inline constexpr const char* kMask = "mask";
inline constexpr const char* kCategory = "category";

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
