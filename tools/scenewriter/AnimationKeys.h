/*
 * Gives the scene writer the runtime's strings for animation and bone records under its own
 * namespaces, one each for keys, node types and property types. Each constant is initialised from
 * the runtime constant of the same name, so writer and loader cannot drift apart when built
 * together, and renaming one in the runtime stops this header from compiling.
 */
#pragma once

#include "runtime/animation/LHAnimationRecordKeys.h"
#include "runtime/nodes/LHNodeRecordKeys.h"

// Keys and property types of animation and bone records: the runtime's own constants.
namespace sw::key {

// Only the pointer is taken over, with no copy of the text. Being constexpr, each needs a runtime
// constant that is itself known at compile time.
inline constexpr const char* kAnimations = LHKey::kAnimations;
inline constexpr const char* kFps = LHKey::kFps;
inline constexpr const char* kTotalFrames = LHKey::kTotalFrames;
inline constexpr const char* kRepetitions = LHKey::kRepetitions;
inline constexpr const char* kActive = LHKey::kActive;
inline constexpr const char* kProperties = LHKey::kProperties;
inline constexpr const char* kKeyFrames = LHKey::kKeyFrames;
inline constexpr const char* kSubproperties = LHKey::kSubproperties;
inline constexpr const char* kFrameIndex = LHKey::kFrameIndex;
inline constexpr const char* kPositions = LHKey::kPositions;
inline constexpr const char* kRotations = LHKey::kRotations;
inline constexpr const char* kScales = LHKey::kScales;
inline constexpr const char* kOpacities = LHKey::kOpacities;
inline constexpr const char* kSpriteSheetName = LHKey::kSpriteSheetName;
inline constexpr const char* kBonesInfo = LHKey::kBonesInfo;
inline constexpr const char* kBonePosition = LHKey::kBonePosition;
inline constexpr const char* kBoneRotation = LHKey::kBoneRotation;
inline constexpr const char* kRootBonePose = LHKey::kRootBonePose;

inline constexpr const char* kMaxAngle = LHKey::kMaxAngle;
inline constexpr const char* kMinAngle = LHKey::kMinAngle;
inline constexpr const char* kRigid = LHKey::kRigid;
inline constexpr const char* kConnections = LHKey::kConnections;
inline constexpr const char* kConnectionNodeName = LHKey::kConnectionNodeName;
inline constexpr const char* kAngleDelta = LHKey::kAngleDelta;
inline constexpr const char* kPositionDelta = LHKey::kPositionDelta;

} // namespace sw::key

namespace sw::nodetype {

// These are values that name a node's type, not keys, which is why they have a namespace of their
// own.
inline constexpr const char* kBone = LHNodeType::kBone;
inline constexpr const char* kBoneNodes = LHNodeType::kBoneNodes;

} // namespace sw::nodetype

namespace sw::propertytype {

// Easily confused with the plural names in sw::key, such as kPositions: both are plain C strings,
// so the compiler does not notice a mix-up. Position, rotation, scale, opacity and sprite frame
// each have a counterpart for children; the last two types have none.
inline constexpr const char* kPosition = LHPropertyType::kPosition;
inline constexpr const char* kChildrenPositions = LHPropertyType::kChildrenPositions;
inline constexpr const char* kRotation = LHPropertyType::kRotation;
inline constexpr const char* kChildrenRotations = LHPropertyType::kChildrenRotations;
inline constexpr const char* kScale = LHPropertyType::kScale;
inline constexpr const char* kChildrenScales = LHPropertyType::kChildrenScales;
inline constexpr const char* kOpacity = LHPropertyType::kOpacity;
inline constexpr const char* kChildrenOpacities = LHPropertyType::kChildrenOpacities;
inline constexpr const char* kSpriteFrame = LHPropertyType::kSpriteFrame;
inline constexpr const char* kChildrenSpriteFrames = LHPropertyType::kChildrenSpriteFrames;
inline constexpr const char* kRootBone = LHPropertyType::kRootBone;
inline constexpr const char* kCameraActivate = LHPropertyType::kCameraActivate;

} // namespace sw::propertytype
