#pragma once

#include "engine/data/Value.h"
#include "runtime/nodes/LHNodeRecordKeys.h"

#include <string>

namespace eng {
class PlistDict;
class PlistObject;
} // namespace eng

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

// A "nodePhysics" or fixture record read where it lies: a value map (an editor body) or the
// scene file's own dictionary, so that loading a node copies nothing. Both read alike: a text
// by the engine's number rules, a container as 0, false or empty, a missing key likewise.
class Record {
public:
    // Not owned: the map or dictionary must outlive the view. A null dictionary reads as empty.
    Record(const eng::ValueMap& map) : map_(&map) {}
    Record(const eng::PlistDict* dict) : dict_(dict) {}

    // Whether the key holds a value of any kind.
    bool has(const char* key) const;
    bool boolFor(const char* key) const;
    int intFor(const char* key) const;
    float floatFor(const char* key) const;
    std::string stringFor(const char* key) const;
    // The nested record under `key`; an empty one when it is missing or no dictionary.
    Record recordFor(const char* key) const;
    // The list under `key` as values; empty when it is missing or no list.
    eng::ValueVector listFor(const char* key) const;

private:
    Record() = default;

    const eng::ValueMap* map_ = nullptr;
    const eng::PlistDict* dict_ = nullptr;
};

} // namespace LHPhysicsRecord
