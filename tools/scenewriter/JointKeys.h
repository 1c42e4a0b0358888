/*
 * Gives the record writers short names for the key and type strings that the runtime reads. Each
 * constant is initialised from the runtime's own, so a string changed there reaches the written
 * records at the next build, and a constant renamed or removed there stops this header from
 * compiling. JointRecord uses some of the keys in its named methods; the others are for callers to
 * pass to its generic setters.
 */
#pragma once

#include "runtime/joints/LHJointRecordKeys.h"
#include "runtime/nodes/LHNodeRecordKeys.h"

// Keys and node types of the joint and rope records: the runtime's own constants.
namespace sw::jointkey {

// JointRecord::of() writes these two, and leaves out the one whose uuid is empty.
inline constexpr const char* kSpriteAUUID = LHJointKey::kSpriteAUUID;
inline constexpr const char* kSpriteBUUID = LHJointKey::kSpriteBUUID;
// Written as a pair by relativePositions().
inline constexpr const char* kRelativePosA = LHJointKey::kRelativePosA;
inline constexpr const char* kRelativePosB = LHJointKey::kRelativePosB;
inline constexpr const char* kCollideConnected = LHJointKey::kCollideConnected;
inline constexpr const char* kFrequency = LHJointKey::kFrequency;
inline constexpr const char* kDampingRatio = LHJointKey::kDampingRatio;
// Limit and motor keys come in separate sets, here and in the prismatic and wheel names below.
// JointRecord does not test a key against the joint's kind, so the caller must choose the set that
// fits.
inline constexpr const char* kEnableLimit = LHJointKey::kEnableLimit;
inline constexpr const char* kEnableMotor = LHJointKey::kEnableMotor;
inline constexpr const char* kLowerAngle = LHJointKey::kLowerAngle;
inline constexpr const char* kUpperAngle = LHJointKey::kUpperAngle;
inline constexpr const char* kMaxMotorTorque = LHJointKey::kMaxMotorTorque;
inline constexpr const char* kMotorSpeed = LHJointKey::kMotorSpeed;
inline constexpr const char* kEnablePrismaticLimit = LHJointKey::kEnablePrismaticLimit;
inline constexpr const char* kEnablePrismaticMotor = LHJointKey::kEnablePrismaticMotor;
inline constexpr const char* kLowerTranslation = LHJointKey::kLowerTranslation;
inline constexpr const char* kUpperTranslation = LHJointKey::kUpperTranslation;
inline constexpr const char* kMaxMotorForce = LHJointKey::kMaxMotorForce;
inline constexpr const char* kPrismaticMotorSpeed = LHJointKey::kPrismaticMotorSpeed;
inline constexpr const char* kAxis = LHJointKey::kAxis;
inline constexpr const char* kEnableWheelMotor = LHJointKey::kEnableWheelMotor;
inline constexpr const char* kWheelMaxMotorForce = LHJointKey::kWheelMaxMotorForce;
inline constexpr const char* kWheelMotorSpeed = LHJointKey::kWheelMotorSpeed;
inline constexpr const char* kWheelFrequencyHz = LHJointKey::kWheelFrequencyHz;
inline constexpr const char* kWheelDampingRatio = LHJointKey::kWheelDampingRatio;
// No named method of JointRecord writes these, so a pulley made with of() has them only if the
// caller adds them.
inline constexpr const char* kGroundAnchorA = LHJointKey::kGroundAnchorA;
inline constexpr const char* kGroundAnchorB = LHJointKey::kGroundAnchorB;
// These refer to two other joints, unlike the sprite uuids at the top; gear() writes them together
// with the ratio.
inline constexpr const char* kJointAUUID = LHJointKey::kJointAUUID;
inline constexpr const char* kJointBUUID = LHJointKey::kJointBUUID;
inline constexpr const char* kGearRatio = LHJointKey::kGearRatio;
// The rope() factory writes thickness, segments, the cut flag, length and UV repetitions. The
// fade, removal and drawing keys among them are left to the caller.
inline constexpr const char* kThickness = LHJointKey::kThickness;
inline constexpr const char* kSegments = LHJointKey::kSegments;
inline constexpr const char* kCanBeCut = LHJointKey::kCanBeCut;
inline constexpr const char* kFadeOutDelay = LHJointKey::kFadeOutDelay;
inline constexpr const char* kRemoveAfterCut = LHJointKey::kRemoveAfterCut;
inline constexpr const char* kShouldDraw = LHJointKey::kShouldDraw;
inline constexpr const char* kUseTexture = LHJointKey::kUseTexture;
inline constexpr const char* kLength = LHJointKey::kLength;
inline constexpr const char* kUvRepetitions = LHJointKey::kUvRepetitions;

} // namespace sw::jointkey

namespace sw::nodetype {

// Other key headers add their own names to this namespace, so a name declared here must not be
// defined again in a header included alongside it.
inline constexpr const char* kDistanceJoint = LHNodeType::kDistanceJoint;
inline constexpr const char* kRevoluteJoint = LHNodeType::kRevoluteJoint;
inline constexpr const char* kPrismaticJoint = LHNodeType::kPrismaticJoint;
inline constexpr const char* kWheelJoint = LHNodeType::kWheelJoint;
inline constexpr const char* kWeldJoint = LHNodeType::kWeldJoint;
inline constexpr const char* kPulleyJoint = LHNodeType::kPulleyJoint;
inline constexpr const char* kGearJoint = LHNodeType::kGearJoint;
inline constexpr const char* kRopeJoint = LHNodeType::kRopeJoint;

} // namespace sw::nodetype
