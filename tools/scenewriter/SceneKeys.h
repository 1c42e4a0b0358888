/*
 * Gives the writer short names for the strings that tag data in scene files and sprite sheets.
 * Aliases of runtime constants follow a changed spelling there and stop compiling if the constant
 * is removed, so writer and runtime stay in step. The literals have no such tie. The record
 * classes of this tool use these names instead of spelling out keys.
 */
#pragma once

#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/physics/LHPhysicsRecord.h"
#include "runtime/scene/LHSceneFileKeys.h"

// Keys and node types of published scene files and sprite sheets. Keys the runtime reads are its
// own constants; the sprite sheet keys the engine keeps to itself are written here.
namespace sw::key {

// Top level of a scene file.
inline constexpr const char* kAspect = LHSceneKey::kAspect;
inline constexpr const char* kDesignResolution = LHSceneKey::kDesignResolution;
// An array of dictionaries, each with kSize, kSuffix and kRatio.
inline constexpr const char* kDevices = LHSceneKey::kDevices;
inline constexpr const char* kBackgroundColor = LHSceneKey::kBackgroundColor;
// This and kPhysicsBoundaries hold dictionaries of converted rectangles, one slot per frame size
// plus kGeneral. sw::nodetype has a kGameWorld too, which is a node type, so keep the namespace
// prefix when using either.
inline constexpr const char* kGameWorld = LHSceneKey::kGameWorld;
inline constexpr const char* kPhysicsBoundaries = LHSceneKey::kPhysicsBoundaries;
inline constexpr const char* kUseGlobalGravity = LHSceneKey::kUseGlobalGravity;
inline constexpr const char* kGlobalGravityDirection = LHSceneKey::kGlobalGravityDirection;
inline constexpr const char* kGlobalGravityForce = LHSceneKey::kGlobalGravityForce;
// A dictionary from uuid to an array of polygons, each an array of point texts.
inline constexpr const char* kTracedFixtures = LHSceneKey::kTracedFixtures;
// The slot for a rectangle given without a frame size; not to be confused with kGeneralPosition,
// which holds a node's position text.
inline constexpr const char* kGeneral = LHSceneKey::kGeneral;

// Device records.
inline constexpr const char* kSuffix = LHSceneKey::kDeviceSuffix;
inline constexpr const char* kRatio = LHSceneKey::kDeviceRatio;

// Node records.
inline constexpr const char* kNodeType = LHKey::kNodeType;
inline constexpr const char* kName = LHKey::kName;
inline constexpr const char* kUuid = LHKey::kUuid;
inline constexpr const char* kTags = LHKey::kTags;
// Shared by nodes and device records; both store size text.
inline constexpr const char* kSize = LHKey::kSize;
inline constexpr const char* kColorOverlay = LHKey::kColorOverlay;
inline constexpr const char* kAlpha = LHKey::kAlpha;
inline constexpr const char* kRotation = LHKey::kRotation;
inline constexpr const char* kZOrder = LHKey::kZOrder;
inline constexpr const char* kScale = LHKey::kScale;
inline constexpr const char* kAnchor = LHKey::kAnchor;
inline constexpr const char* kGeneralPosition = LHKey::kGeneralPosition;
// A dictionary keyed by frame size, with one unit position each.
inline constexpr const char* kDevicePositions = LHKey::kDevicePositions;
// Used for the scene's top-level nodes as well as for nodes nested in a node.
inline constexpr const char* kChildren = LHKey::kChildren;
inline constexpr const char* kImageFileName = LHKey::kImageFileName;
// The folder alone; the file name goes under kImageFileName.
inline constexpr const char* kRelativeImagePath = LHKey::kRelativeImagePath;
// Written by sheetSprite() but not by sprite().
inline constexpr const char* kSpriteName = LHKey::kSpriteName;
inline constexpr const char* kNodePhysics = LHKey::kNodePhysics;

// Physics records.
inline constexpr const char* kShape = LHPhysicsRecord::kShape;
// Serves animated properties as well: PropertyRecord writes its type name under it.
inline constexpr const char* kType = LHPhysicsRecord::kType;
inline constexpr const char* kFixedRotation = LHPhysicsRecord::kFixedRotation;
inline constexpr const char* kGravityScale = LHPhysicsRecord::kGravityScale;
inline constexpr const char* kAllowSleep = LHPhysicsRecord::kAllowSleep;
inline constexpr const char* kBullet = LHPhysicsRecord::kBullet;
inline constexpr const char* kAngularDamping = LHPhysicsRecord::kAngularDamping;
inline constexpr const char* kAngularVelocity = LHPhysicsRecord::kAngularVelocity;
inline constexpr const char* kLinearDamping = LHPhysicsRecord::kLinearDamping;
inline constexpr const char* kLinearVelocity = LHPhysicsRecord::kLinearVelocity;
inline constexpr const char* kGenericFixture = LHPhysicsRecord::kGenericFixture;
inline constexpr const char* kOvalShape = LHPhysicsRecord::kOvalShape;
inline constexpr const char* kFixtureUUID = LHPhysicsRecord::kFixtureUUID;

// Fixture records.
inline constexpr const char* kShapeID = LHPhysicsRecord::kShapeID;
inline constexpr const char* kDensity = LHPhysicsRecord::kDensity;
inline constexpr const char* kFriction = LHPhysicsRecord::kFriction;
inline constexpr const char* kRestitution = LHPhysicsRecord::kRestitution;
inline constexpr const char* kSensor = LHPhysicsRecord::kSensor;
inline constexpr const char* kMask = LHPhysicsRecord::kMask;
inline constexpr const char* kCategory = LHPhysicsRecord::kCategory;
inline constexpr const char* kPoints = LHPhysicsRecord::kPoints;
inline constexpr const char* kRadius = LHPhysicsRecord::kRadius;
inline constexpr const char* kCenter = LHPhysicsRecord::kCenter;
inline constexpr const char* kShapes = LHPhysicsRecord::kShapes;

// Sprite sheets.
inline constexpr const char* kFrames = LHKey::kFrames;
// A plain literal, like the others below that have no runtime constant: the compiler cannot notice
// a spelling that differs from what a sheet's reader expects.
inline constexpr const char* kFrame = "frame";
inline constexpr const char* kOffset = "offset";
inline constexpr const char* kRotated = "rotated";
inline constexpr const char* kSourceSize = "sourceSize";
inline constexpr const char* kSourceColorRect = "sourceColorRect";
inline constexpr const char* kBody = LHKey::kBody;
inline constexpr const char* kMetadata = "metadata";
inline constexpr const char* kFormat = "format";
inline constexpr const char* kTextureFileName = "textureFileName";

} // namespace sw::key

namespace sw::nodetype {

// Node types are values stored under key::kNodeType, not keys; NodeRecord::ofType() writes them.
inline constexpr const char* kGameWorld = LHNodeType::kGameWorldNode;
inline constexpr const char* kBackUI = LHNodeType::kBackUINode;
inline constexpr const char* kUi = LHNodeType::kUINode;
inline constexpr const char* kSprite = LHNodeType::kSprite;
inline constexpr const char* kNode = LHNodeType::kNode;

} // namespace sw::nodetype
