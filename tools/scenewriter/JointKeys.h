#pragma once

// Keys and node types of the joint and rope records, as their readers expect them.
namespace sw::jointkey {

inline constexpr const char* kSpriteAUUID = "spriteAUUID";
inline constexpr const char* kSpriteBUUID = "spriteBUUID";
inline constexpr const char* kRelativePosA = "relativePosA";
inline constexpr const char* kRelativePosB = "relativePosB";
inline constexpr const char* kCollideConnected = "collideConnected";
inline constexpr const char* kFrequency = "frequency";
inline constexpr const char* kDampingRatio = "dampingRatio";
inline constexpr const char* kEnableLimit = "enableLimit";
inline constexpr const char* kEnableMotor = "enableMotor";
inline constexpr const char* kLowerAngle = "lowerAngle";
inline constexpr const char* kUpperAngle = "upperAngle";
inline constexpr const char* kMaxMotorTorque = "maxMotorTorque";
inline constexpr const char* kMotorSpeed = "motorSpeed";
inline constexpr const char* kEnablePrismaticLimit = "enablePrismaticLimit";
inline constexpr const char* kEnablePrismaticMotor = "enablePrismaticMotor";
inline constexpr const char* kLowerTranslation = "lowerTranslation";
inline constexpr const char* kUpperTranslation = "upperTranslation";
inline constexpr const char* kMaxMotorForce = "maxMotorForce";
inline constexpr const char* kPrismaticMotorSpeed = "prismaticMotorSpeed";
inline constexpr const char* kAxis = "axis";
inline constexpr const char* kEnableWheelMotor = "enableWheelMotor";
inline constexpr const char* kWheelMaxMotorForce = "wheelMaxMotorForce";
inline constexpr const char* kWheelMotorSpeed = "wheelMotorSpeed";
inline constexpr const char* kWheelFrequencyHz = "wheelFrequencyHz";
inline constexpr const char* kWheelDampingRatio = "wheelDampingRatio";
inline constexpr const char* kGroundAnchorA = "groundAnchorA";
inline constexpr const char* kGroundAnchorB = "groundAnchorB";
inline constexpr const char* kJointAUUID = "jointAUUID";
inline constexpr const char* kJointBUUID = "jointBUUID";
inline constexpr const char* kGearRatio = "gearRatio";
inline constexpr const char* kThickness = "thickness";
inline constexpr const char* kSegments = "segments";
inline constexpr const char* kCanBeCut = "canBeCut";
inline constexpr const char* kFadeOutDelay = "fadeOutDelay";
inline constexpr const char* kRemoveAfterCut = "removeAfterCut";
inline constexpr const char* kShouldDraw = "shouldDraw";
inline constexpr const char* kUseTexture = "useTexture";
inline constexpr const char* kLength = "length";
inline constexpr const char* kUvRepetitions = "uvRepetitions";

} // namespace sw::jointkey

namespace sw::nodetype {

inline constexpr const char* kDistanceJoint = "LHDistanceJoint";
inline constexpr const char* kRevoluteJoint = "LHRevoluteJoint";
inline constexpr const char* kPrismaticJoint = "LHPrismaticJoint";
inline constexpr const char* kWheelJoint = "LHWheelJoint";
inline constexpr const char* kWeldJoint = "LHWeldJoint";
inline constexpr const char* kPulleyJoint = "LHPulleyJoint";
inline constexpr const char* kGearJoint = "LHGearJoint";
inline constexpr const char* kRopeJoint = "LHRopeJoint";

} // namespace sw::nodetype
