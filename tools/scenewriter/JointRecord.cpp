/*
 * Builds the records of joints and ropes. Every factory goes through of(), which picks the node
 * type and writes name, uuid and the connected nodes; rope() and gear() then add the keys of their
 * kind. For other kinds the caller adds the remaining settings with the typed setters, which
 * convert one value, store it and return the record for chaining.
 */
#include "tools/scenewriter/JointRecord.h"

#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"

namespace sw {

namespace {

const char* nodeTypeOf(JointRecord::Kind kind)
{
    // There is no default case, so compilers that check enum switches can warn when a new kind is
    // not handled.
    switch (kind) {
    case JointRecord::Kind::Distance:
        return nodetype::kDistanceJoint;
    case JointRecord::Kind::Revolute:
        return nodetype::kRevoluteJoint;
    case JointRecord::Kind::Prismatic:
        return nodetype::kPrismaticJoint;
    case JointRecord::Kind::Wheel:
        return nodetype::kWheelJoint;
    case JointRecord::Kind::Weld:
        return nodetype::kWeldJoint;
    case JointRecord::Kind::Pulley:
        return nodetype::kPulleyJoint;
    case JointRecord::Kind::Gear:
        return nodetype::kGearJoint;
    case JointRecord::Kind::Rope:
        return nodetype::kRopeJoint;
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return nodetype::kDistanceJoint;
}

} // namespace

JointRecord JointRecord::of(Kind kind, const std::string& name, const std::string& uuidA,
                            const std::string& uuidB)
{
    // The name doubles as the uuid, so another record can refer to this joint by its name. Two
    // joints given the same name would share a uuid.
    JointRecord joint(NodeRecord::ofType(nodeTypeOf(kind)).name(name).uuid(name));
    // An empty uuid leaves the key out instead of writing an empty string, which allows records
    // with one connected node or none.
    if (!uuidA.empty()) joint.text(jointkey::kSpriteAUUID, uuidA);
    if (!uuidB.empty()) joint.text(jointkey::kSpriteBUUID, uuidB);
    return joint;
}

JointRecord JointRecord::rope(const std::string& name, const std::string& uuidA, const std::string& uuidB,
                              double length, double thickness, int segments)
{
    JointRecord joint = of(Kind::Rope, name, uuidA, uuidB);
    // Ropes start out cuttable and with UV repetitions of (1, 1); a caller can write either key
    // again on the returned record.
    joint.real(jointkey::kLength, length)
        .real(jointkey::kThickness, thickness)
        .integer(jointkey::kSegments, segments)
        .flag(jointkey::kCanBeCut, true)
        .point(jointkey::kUvRepetitions, {1, 1});
    return joint;
}

JointRecord JointRecord::gear(const std::string& name, const std::string& uuidA, const std::string& uuidB,
                              const std::string& jointA, const std::string& jointB, double ratio)
{
    JointRecord joint = of(Kind::Gear, name, uuidA, uuidB);
    // These are the uuids of the two joints that the gear links. For joints made by of() that is
    // their name: one created as "hinge" is referred to as "hinge".
    joint.text(jointkey::kJointAUUID, jointA)
        .text(jointkey::kJointBUUID, jointB)
        .real(jointkey::kGearRatio, ratio);
    return joint;
}

// The points are written as given, with no y flip or scaling, so the caller must supply them in
// the form the record stores.
JointRecord& JointRecord::relativePositions(Point a, Point b)
{
    return point(jointkey::kRelativePosA, a).point(jointkey::kRelativePosB, b);
}

JointRecord& JointRecord::collideConnected(bool on)
{
    return flag(jointkey::kCollideConnected, on);
}

// The key is not checked against the joint's kind or the value's expected type; that holds for the
// typed setters below too.
JointRecord& JointRecord::real(const std::string& key, double value)
{
    record_.set(key, PlistValue::real(value));
    return *this;
}

JointRecord& JointRecord::integer(const std::string& key, int value)
{
    record_.set(key, PlistValue::integer(value));
    return *this;
}

JointRecord& JointRecord::flag(const std::string& key, bool on)
{
    record_.set(key, PlistValue::boolean(on));
    return *this;
}

JointRecord& JointRecord::point(const std::string& key, Point p)
{
    record_.set(key, PlistValue::string(pointText(p)));
    return *this;
}

JointRecord& JointRecord::text(const std::string& key, const std::string& value)
{
    record_.set(key, PlistValue::string(value));
    return *this;
}

JointRecord& JointRecord::ropeColor(double red, double green, double blue)
{
    // The colour is packed into rectangle text, red and green as the origin, blue as the width.
    // For (1, 0.5, 0.25) that is origin (1, 0.5) and size (0.25, 0); the last number is fixed at
    // 0.
    record_.set(key::kColorOverlay, PlistValue::string(rectText({{red, green}, {blue, 0}})));
    return *this;
}

// Takes a key out again after a factory wrote it, for records that must lack it.
JointRecord& JointRecord::remove(const std::string& key)
{
    record_.remove(key);
    return *this;
}

} // namespace sw
