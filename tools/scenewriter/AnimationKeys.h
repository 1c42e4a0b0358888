#pragma once

// Keys and property types of animation and bone records, as their readers expect them.
namespace sw::key {

inline constexpr const char* animations = "animations";
inline constexpr const char* fps = "fps";
inline constexpr const char* totalFrames = "totalFrames";
inline constexpr const char* repetitions = "repetitions";
inline constexpr const char* active = "active";
inline constexpr const char* properties = "properties";
inline constexpr const char* keyFrames = "Frames";
inline constexpr const char* subproperties = "subproperties";
inline constexpr const char* frameIndex = "frameIndex";
inline constexpr const char* positions = "positions";
inline constexpr const char* rotations = "rotations";
inline constexpr const char* scales = "scales";
inline constexpr const char* opacities = "opacities";
inline constexpr const char* spriteSheetName = "spriteSheetName";
inline constexpr const char* bonesInfo = "bonesInfo";
inline constexpr const char* bonePosition = "pos";
inline constexpr const char* boneRotation = "rot";
inline constexpr const char* rootBonePose = "__rootBone__";

inline constexpr const char* maxAngle = "maxAngle";
inline constexpr const char* minAngle = "minAngle";
inline constexpr const char* rigid = "rigid";
inline constexpr const char* connections = "connections";
inline constexpr const char* nodeName = "nodeName";
inline constexpr const char* angleDelta = "angleDelta";
inline constexpr const char* positionDelta = "positionDelta";

} // namespace sw::key

namespace sw::nodetype {

inline constexpr const char* bone = "LHBone";
inline constexpr const char* boneNodes = "LHBoneNodes";

} // namespace sw::nodetype

namespace sw::propertytype {

inline constexpr const char* position = "LHPositionProperty";
inline constexpr const char* childrenPositions = "LHChildrenPositionsProperty";
inline constexpr const char* rotation = "LHRotationProperty";
inline constexpr const char* childrenRotations = "LHChildrenRotationsProperty";
inline constexpr const char* scale = "LHScaleProperty";
inline constexpr const char* childrenScales = "LHChildrenScalesProperty";
inline constexpr const char* opacity = "LHOpacityProperty";
inline constexpr const char* childrenOpacities = "LHChildrenOpacitiesProperty";
inline constexpr const char* spriteFrame = "LHSpriteFrameProperty";
inline constexpr const char* childrenSpriteFrames = "LHChildrenSpriteFramesProperty";
inline constexpr const char* rootBone = "LHRootBoneProperty";
inline constexpr const char* cameraActivate = "LHCameraActivateProperty";

} // namespace sw::propertytype
