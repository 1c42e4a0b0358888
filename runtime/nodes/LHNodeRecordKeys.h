/*
 * Fixed texts by which the node loaders look up fields in a parsed node record or sprite sheet,
 * and the type texts that a record's node type is matched against. They belong to the file format,
 * so changing one makes the loaders miss that field in existing files. Shapes and sprites pass
 * them to calls such as stringForKey and dictForKey, and test some with hasKey where absence
 * selects another way of loading.
 */
#pragma once

// Keys of a node record, and the node types of the scene file's node-type table.
namespace LHKey {
inline constexpr const char* kNodeType = "nodeType";
inline constexpr const char* kSubclassNodeType = "subclassNodeType";
inline constexpr const char* kName = "name";
inline constexpr const char* kUuid = "uuid";
inline constexpr const char* kTags = "tags";
inline constexpr const char* kUserPropertyInfo = "userPropertyInfo";
inline constexpr const char* kUserPropertyName = "userPropertyName";
inline constexpr const char* kSize = "size";
inline constexpr const char* kColorOverlay = "colorOverlay";
// Runs from 0 to 255. Shapes read it from the record for a plain fill, and from each triangle
// vertex when there is a texture.
inline constexpr const char* kAlpha = "alpha";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kZOrder = "zOrder";
inline constexpr const char* kScale = "scale";
inline constexpr const char* kAnchor = "anchor";
inline constexpr const char* kGeneralPosition = "generalPosition";
inline constexpr const char* kDevicePositions = "devicePositions";
inline constexpr const char* kChildren = "children";
inline constexpr const char* kNodePhysics = "nodePhysics";

// Sprite records.
inline constexpr const char* kImageFileName = "imageFileName";
// A sprite uses this as the folder of its image name, whereas a shape uses it as a whole path
// ending in the image file.
inline constexpr const char* kRelativeImagePath = "relativeImagePath";
inline constexpr const char* kSpriteName = "spriteName";

// Sprite sheets.
inline constexpr const char* kFrames = "frames";
inline constexpr const char* kBody = "body";
// A suffix, not a key. It carries its own dot because the image's extension is cut off together
// with the dot.
inline constexpr const char* kSheetExtension = ".plist";
} // namespace LHKey

namespace LHNodeType {
inline constexpr const char* kGameWorldNode = "LHGameWorldNode";
inline constexpr const char* kBackUINode = "LHBackUINode";
inline constexpr const char* kUINode = "LHUINode";
inline constexpr const char* kSprite = "LHSprite";
inline constexpr const char* kBone = "LHBone";
inline constexpr const char* kNode = "LHNode";
inline constexpr const char* kBoneNodes = "LHBoneNodes";
inline constexpr const char* kCamera = "LHCamera";
inline constexpr const char* kBezier = "LHBezier";
inline constexpr const char* kTexturedShape = "LHTexturedShape";
inline constexpr const char* kAsset = "LHAsset";
inline constexpr const char* kParallax = "LHParallax";
inline constexpr const char* kParallaxLayer = "LHParallaxLayer";
inline constexpr const char* kRopeJoint = "LHRopeJoint";
inline constexpr const char* kWaves = "LHWaves";
inline constexpr const char* kAreaGravity = "LHAreaGravity";
inline constexpr const char* kRevoluteJoint = "LHRevoluteJoint";
inline constexpr const char* kDistanceJoint = "LHDistanceJoint";
inline constexpr const char* kWeldJoint = "LHWeldJoint";
inline constexpr const char* kPrismaticJoint = "LHPrismaticJoint";
inline constexpr const char* kWheelJoint = "LHWheelJoint";
inline constexpr const char* kPulleyJoint = "LHPulleyJoint";
inline constexpr const char* kGearJoint = "LHGearJoint";
} // namespace LHNodeType
