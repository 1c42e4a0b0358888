#pragma once

// Keys of a node record, and the node types of the scene file's node-type table.
namespace LHKey {
inline constexpr const char* NodeType = "nodeType";
inline constexpr const char* SubclassNodeType = "subclassNodeType";
inline constexpr const char* Name = "name";
inline constexpr const char* Uuid = "uuid";
inline constexpr const char* Tags = "tags";
inline constexpr const char* UserPropertyInfo = "userPropertyInfo";
inline constexpr const char* UserPropertyName = "userPropertyName";
inline constexpr const char* Size = "size";
inline constexpr const char* ColorOverlay = "colorOverlay";
inline constexpr const char* Alpha = "alpha";
inline constexpr const char* Rotation = "rotation";
inline constexpr const char* ZOrder = "zOrder";
inline constexpr const char* Scale = "scale";
inline constexpr const char* Anchor = "anchor";
inline constexpr const char* GeneralPosition = "generalPosition";
inline constexpr const char* DevicePositions = "devicePositions";
inline constexpr const char* Children = "children";
inline constexpr const char* NodePhysics = "nodePhysics";

// Sprite records.
inline constexpr const char* ImageFileName = "imageFileName";
inline constexpr const char* RelativeImagePath = "relativeImagePath";
inline constexpr const char* SpriteName = "spriteName";

// Sprite sheets.
inline constexpr const char* Frames = "frames";
inline constexpr const char* Body = "body";
inline constexpr const char* SheetExtension = ".plist";
} // namespace LHKey

namespace LHNodeType {
inline constexpr const char* GameWorldNode = "LHGameWorldNode";
inline constexpr const char* BackUINode = "LHBackUINode";
inline constexpr const char* UINode = "LHUINode";
inline constexpr const char* Sprite = "LHSprite";
inline constexpr const char* Bone = "LHBone";
inline constexpr const char* Node = "LHNode";
inline constexpr const char* BoneNodes = "LHBoneNodes";
inline constexpr const char* Camera = "LHCamera";
inline constexpr const char* Bezier = "LHBezier";
inline constexpr const char* TexturedShape = "LHTexturedShape";
inline constexpr const char* Asset = "LHAsset";
inline constexpr const char* Parallax = "LHParallax";
inline constexpr const char* ParallaxLayer = "LHParallaxLayer";
inline constexpr const char* RopeJoint = "LHRopeJoint";
inline constexpr const char* Waves = "LHWaves";
inline constexpr const char* AreaGravity = "LHAreaGravity";
inline constexpr const char* RevoluteJoint = "LHRevoluteJoint";
inline constexpr const char* DistanceJoint = "LHDistanceJoint";
inline constexpr const char* WeldJoint = "LHWeldJoint";
inline constexpr const char* PrismaticJoint = "LHPrismaticJoint";
inline constexpr const char* WheelJoint = "LHWheelJoint";
inline constexpr const char* PulleyJoint = "LHPulleyJoint";
inline constexpr const char* GearJoint = "LHGearJoint";
} // namespace LHNodeType
