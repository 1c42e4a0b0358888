/*
 * Gathers the texts the animation loader looks up in its records, plus the type names that select
 * a property class. They must match the stored data exactly, including case, so changing one stops
 * existing records from being read. Being inline constexpr, each is a single constant shared by
 * all sources that include the header.
 */
#pragma once

// Keys of animation, property, key-frame and bone records.
namespace LHKey {
inline constexpr const char* kAnimations = "animations";
inline constexpr const char* kAnimationName = "name";
// Frames per second, which must be positive: at 30, one frame lasts 1/30 of a second.
inline constexpr const char* kFps = "fps";
inline constexpr const char* kTotalFrames = "totalFrames";
inline constexpr const char* kRepetitions = "repetitions";
inline constexpr const char* kActive = "active";
inline constexpr const char* kProperties = "properties";

// Holds one of the LHPropertyType texts below; any other text yields a plain property that poses
// nothing.
inline constexpr const char* kPropertyType = "type";
// Capitalised, unlike the other keys here. Its array is read in stored order, without sorting.
inline constexpr const char* kKeyFrames = "Frames";
// A dictionary from a descendant's uuid to that descendant's own property record.
inline constexpr const char* kSubproperties = "subproperties";

inline constexpr const char* kFrameIndex = "frameIndex";
inline constexpr const char* kPositions = "positions";
inline constexpr const char* kRotations = "rotations";
inline constexpr const char* kScales = "scales";
inline constexpr const char* kOpacities = "opacities";
inline constexpr const char* kSpriteSheetName = "spriteSheetName";
inline constexpr const char* kBonesInfo = "bonesInfo";
inline constexpr const char* kBonePosition = "pos";
inline constexpr const char* kBoneRotation = "rot";
// The pose of the root bone itself in a key frame's "bonesInfo".
inline constexpr const char* kRootBonePose = "__rootBone__";

inline constexpr const char* kMaxAngle = "maxAngle";
inline constexpr const char* kMinAngle = "minAngle";
inline constexpr const char* kRigid = "rigid";
inline constexpr const char* kConnections = "connections";
inline constexpr const char* kConnectionNodeName = "nodeName";
inline constexpr const char* kAngleDelta = "angleDelta";
inline constexpr const char* kPositionDelta = "positionDelta";
} // namespace LHKey

// The "type" of each property kind.
namespace LHPropertyType {
// These equal the class names but are data: renaming a class must leave its text unchanged.
inline constexpr const char* kPosition = "LHPositionProperty";
inline constexpr const char* kChildrenPositions = "LHChildrenPositionsProperty";
inline constexpr const char* kRotation = "LHRotationProperty";
inline constexpr const char* kChildrenRotations = "LHChildrenRotationsProperty";
inline constexpr const char* kScale = "LHScaleProperty";
inline constexpr const char* kChildrenScales = "LHChildrenScalesProperty";
inline constexpr const char* kOpacity = "LHOpacityProperty";
inline constexpr const char* kChildrenOpacities = "LHChildrenOpacitiesProperty";
inline constexpr const char* kSpriteFrame = "LHSpriteFrameProperty";
inline constexpr const char* kChildrenSpriteFrames = "LHChildrenSpriteFramesProperty";
inline constexpr const char* kRootBone = "LHRootBoneProperty";
inline constexpr const char* kCameraActivate = "LHCameraActivateProperty";
} // namespace LHPropertyType
