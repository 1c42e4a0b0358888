#pragma once

// Keys and node types of published scene files and sprite sheets, as their readers expect them.
namespace sw::key {

// Top level of a scene file.
inline constexpr const char* kAspect = "aspect";
inline constexpr const char* kDesignResolution = "designResolution";
inline constexpr const char* kDevices = "devices";
inline constexpr const char* kBackgroundColor = "backgroundColor";
inline constexpr const char* kGameWorld = "gameWorld";
inline constexpr const char* kPhysicsBoundaries = "physicsBoundaries";
inline constexpr const char* kUseGlobalGravity = "useGlobalGravity";
inline constexpr const char* kGlobalGravityDirection = "globalGravityDirection";
inline constexpr const char* kGlobalGravityForce = "globalGravityForce";
inline constexpr const char* kTracedFixtures = "tracedFixtures";
inline constexpr const char* kGeneral = "general";

// Device records.
inline constexpr const char* kSuffix = "suffix";
inline constexpr const char* kRatio = "ratio";

// Node records.
inline constexpr const char* kNodeType = "nodeType";
inline constexpr const char* kName = "name";
inline constexpr const char* kUuid = "uuid";
inline constexpr const char* kTags = "tags";
inline constexpr const char* kSize = "size";
inline constexpr const char* kColorOverlay = "colorOverlay";
inline constexpr const char* kAlpha = "alpha";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kZOrder = "zOrder";
inline constexpr const char* kScale = "scale";
inline constexpr const char* kAnchor = "anchor";
inline constexpr const char* kGeneralPosition = "generalPosition";
inline constexpr const char* kDevicePositions = "devicePositions";
inline constexpr const char* kChildren = "children";
inline constexpr const char* kImageFileName = "imageFileName";
inline constexpr const char* kRelativeImagePath = "relativeImagePath";
inline constexpr const char* kSpriteName = "spriteName";
inline constexpr const char* kNodePhysics = "nodePhysics";

// Physics records.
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

// Fixture records.
inline constexpr const char* kShapeID = "shapeID";
inline constexpr const char* kDensity = "density";
inline constexpr const char* kFriction = "friction";
inline constexpr const char* kRestitution = "restitution";
inline constexpr const char* kSensor = "sensor";
inline constexpr const char* kMask = "mask";
inline constexpr const char* kCategory = "category";
inline constexpr const char* kPoints = "points";
inline constexpr const char* kRadius = "radius";
inline constexpr const char* kCenter = "center";
inline constexpr const char* kShapes = "shapes";

// Sprite sheets.
inline constexpr const char* kFrames = "frames";
inline constexpr const char* kFrame = "frame";
inline constexpr const char* kOffset = "offset";
inline constexpr const char* kRotated = "rotated";
inline constexpr const char* kSourceSize = "sourceSize";
inline constexpr const char* kSourceColorRect = "sourceColorRect";
inline constexpr const char* kBody = "body";
inline constexpr const char* kMetadata = "metadata";
inline constexpr const char* kFormat = "format";
inline constexpr const char* kTextureFileName = "textureFileName";

} // namespace sw::key

namespace sw::nodetype {

inline constexpr const char* kGameWorld = "LHGameWorldNode";
inline constexpr const char* kBackUI = "LHBackUINode";
inline constexpr const char* kUi = "LHUINode";
inline constexpr const char* kSprite = "LHSprite";
inline constexpr const char* kNode = "LHNode";

} // namespace sw::nodetype
