#pragma once

// Keys and node types of published scene files and sprite sheets, as their readers expect them.
namespace sw::key {

// Top level of a scene file.
inline constexpr const char* aspect = "aspect";
inline constexpr const char* designResolution = "designResolution";
inline constexpr const char* devices = "devices";
inline constexpr const char* backgroundColor = "backgroundColor";
inline constexpr const char* gameWorld = "gameWorld";
inline constexpr const char* physicsBoundaries = "physicsBoundaries";
inline constexpr const char* useGlobalGravity = "useGlobalGravity";
inline constexpr const char* globalGravityDirection = "globalGravityDirection";
inline constexpr const char* globalGravityForce = "globalGravityForce";
inline constexpr const char* tracedFixtures = "tracedFixtures";
inline constexpr const char* general = "general";

// Device records.
inline constexpr const char* suffix = "suffix";
inline constexpr const char* ratio = "ratio";

// Node records.
inline constexpr const char* nodeType = "nodeType";
inline constexpr const char* name = "name";
inline constexpr const char* uuid = "uuid";
inline constexpr const char* tags = "tags";
inline constexpr const char* size = "size";
inline constexpr const char* colorOverlay = "colorOverlay";
inline constexpr const char* alpha = "alpha";
inline constexpr const char* rotation = "rotation";
inline constexpr const char* zOrder = "zOrder";
inline constexpr const char* scale = "scale";
inline constexpr const char* anchor = "anchor";
inline constexpr const char* generalPosition = "generalPosition";
inline constexpr const char* devicePositions = "devicePositions";
inline constexpr const char* children = "children";
inline constexpr const char* imageFileName = "imageFileName";
inline constexpr const char* relativeImagePath = "relativeImagePath";
inline constexpr const char* spriteName = "spriteName";
inline constexpr const char* nodePhysics = "nodePhysics";

// Physics records.
inline constexpr const char* shape = "shape";
inline constexpr const char* type = "type";
inline constexpr const char* fixedRotation = "fixedRotation";
inline constexpr const char* gravityScale = "gravityScale";
inline constexpr const char* allowSleep = "allowSleep";
inline constexpr const char* bullet = "bullet";
inline constexpr const char* angularDamping = "angularDamping";
inline constexpr const char* angularVelocity = "angularVelocity";
inline constexpr const char* linearDamping = "linearDamping";
inline constexpr const char* linearVelocity = "linearVelocity";
inline constexpr const char* genericFixture = "genericFixture";
inline constexpr const char* ovalShape = "ovalShape";
inline constexpr const char* fixtureUUID = "fixtureUUID";

// Fixture records.
inline constexpr const char* shapeID = "shapeID";
inline constexpr const char* density = "density";
inline constexpr const char* friction = "friction";
inline constexpr const char* restitution = "restitution";
inline constexpr const char* sensor = "sensor";
inline constexpr const char* mask = "mask";
inline constexpr const char* category = "category";
inline constexpr const char* points = "points";
inline constexpr const char* radius = "radius";
inline constexpr const char* center = "center";
inline constexpr const char* shapes = "shapes";

// Sprite sheets.
inline constexpr const char* frames = "frames";
inline constexpr const char* frame = "frame";
inline constexpr const char* offset = "offset";
inline constexpr const char* rotated = "rotated";
inline constexpr const char* sourceSize = "sourceSize";
inline constexpr const char* sourceColorRect = "sourceColorRect";
inline constexpr const char* body = "body";
inline constexpr const char* metadata = "metadata";
inline constexpr const char* format = "format";
inline constexpr const char* textureFileName = "textureFileName";

} // namespace sw::key

namespace sw::nodetype {

inline constexpr const char* gameWorld = "LHGameWorldNode";
inline constexpr const char* backUI = "LHBackUINode";
inline constexpr const char* ui = "LHUINode";
inline constexpr const char* sprite = "LHSprite";
inline constexpr const char* node = "LHNode";

} // namespace sw::nodetype
