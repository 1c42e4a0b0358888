/*
 * Builds small scenes in memory that between them use the record types of the scene writer:
 * bodies, joints, water, cameras, animations, bones, shapes and asset instances. scenes() pairs
 * each scene with a file name, and asset() makes the file that the scene from assets() refers to
 * by SceneSeeds::kAssetName. The helpers box() and traced() give a node its name as its uuid too,
 * so the strings that joints, cameras and key frames use match both. Most scenes hang their nodes
 * under one game world and then add that to a standard file.
 */
#include "tools/fuzzseeds/SceneSeeds.h"

#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/BezierRecord.h"
#include "tools/scenewriter/BodyRecord.h"
#include "tools/scenewriter/BoneRecord.h"
#include "tools/scenewriter/CameraRecord.h"
#include "tools/scenewriter/GravityAreaRecord.h"
#include "tools/scenewriter/JointKeys.h"
#include "tools/scenewriter/JointRecord.h"
#include "tools/scenewriter/KeyFrameRecord.h"
#include "tools/scenewriter/PropertyRecord.h"
#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ShapeRecord.h"
#include "tools/scenewriter/WaterRecord.h"

namespace {

using sw::BodyRecord;
using sw::JointRecord;
using sw::KeyFrameRecord;
using sw::NodeRecord;
using sw::PropertyRecord;
using Shape = BodyRecord::Shape;
using Kind = JointRecord::Kind;
namespace type = sw::propertytype;

// The demo content's sheet and its frames with editor bodies.
constexpr const char* kFolder = "images";
constexpr const char* kSheet = "objects.png";
constexpr const char* kImage = "block.png";
// The key that ties a Shape::Traced body to its polygons. A file whose bodies quote it has to
// store polygons under it with tracedFixtures(), as bodies() and asset() do.
constexpr const char* kTraced = "traced";

// Both outlines are convex, as a Box2D polygon must be, and run anticlockwise. The triangle has
// its right-angled corner on the origin, while the square is centred on it.
const sw::Polygon kTriangle = {{0, 0}, {24, 0}, {0, 24}};
const sw::Polygon kSquare = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};

// The 24 x 24 size is a starting value: the result can be chained further, as the ground in
// bodies() does to become 600 x 20.
NodeRecord box(const std::string& name, sw::Point at, const BodyRecord& body)
{
    return NodeRecord::node(name).uuid(name).size({24, 24}).anchor(0.5, 0.5).at(at).physics(body);
}

// A sprite whose body is the one traced for its frame in the sheet.
NodeRecord traced(const std::string& name, const char* frame, sw::Point at)
{
    return NodeRecord::sheetSprite(name, kFolder, kSheet, frame)
        .uuid(name)
        .at(at)
        .physics(BodyRecord::dynamic(Shape::EditorBody));
}

// Sets friction and bounce and leaves the other fields as named() gives them.
sw::FixtureRecord material(const std::string& name, double friction, double restitution)
{
    sw::FixtureRecord f = sw::FixtureRecord::named(name);
    f.friction = friction;
    f.restitution = restitution;
    return f;
}

// Every shape kind and body type, every body setting, and both kinds of gravity area.
sw::SceneFile bodies()
{
    NodeRecord world = NodeRecord::gameWorld();
    // With its centre at x 384 and a width of 600 the ground reaches from 84 to 684, so it lies
    // under all the bodies below, which start between x 200 and 660.
    world.child(box("ground", {384, 100}, BodyRecord::fixed(Shape::Rectangle)).size({600, 20}));
    world.child(box("rectangle", {200, 400},
                    BodyRecord::dynamic(Shape::Rectangle)
                        .fixture(material("r", 0.4, 0.2))
                        .linearDamping(0.1)
                        .angularDamping(0.2)
                        .linearVelocity({1, 2})
                        .angularVelocity(0.5)));
    // The switches and factors are spread over several bodies, not piled on one: bullet and
    // gravity scale here, damping and starting velocities on the rectangle, sleep on "sleepy".
    world.child(box("circle", {260, 420}, BodyRecord::dynamic(Shape::Circle).bullet(true).gravityScale(2)));
    // This body carries its two polygons in its own record, whereas "traced" on the next line
    // quotes a key and finds them in the file's shared table.
    world.child(box("oval", {320, 440}, BodyRecord::dynamic(Shape::Polygons).polygons({kTriangle, kSquare})));
    world.child(box("traced", {380, 460}, BodyRecord::dynamic(Shape::Traced).fixtureUuid(kTraced)));
    // A kinematic body in Box2D ignores gravity and contacts and moves by its velocity alone, so
    // this one drifts to the right and can push the dynamic bodies it meets.
    world.child(box("kinematic", {440, 300},
                    BodyRecord(BodyRecord::Type::Kinematic, Shape::Rectangle)
                        .linearVelocity({0.5, 0})
                        .fixedRotation(true)));
    world.child(box("sleepy", {500, 480}, BodyRecord::dynamic(Shape::Circle).allowSleep(true)));
    world.child(traced("wedge", "box_triangle", {560, 500}));
    // A turn together with unequal scales, 1.5 across and 0.5 up, means that the body's outline
    // must follow both to match the picture.
    world.child(traced("net", "net", {620, 520}).rotation(30).scale(1.5, 0.5));
    world.child(NodeRecord::sheetSprite("ball", kFolder, kSheet, "ball")
                    .uuid("ball")
                    .at({660, 560})
                    .physics(BodyRecord::dynamic(Shape::Circle)));
    world.child(sw::GravityAreaRecord::radial("pull", 300, 64).node().at({300, 500}));
    world.child(sw::GravityAreaRecord::directional("wind", {200, 300}, {1, 0.5}, 32).node().at({500, 500}));
    sw::SceneFile file = sw::SceneFile::standard();
    // The table entry for kTraced holds two polygons in opposite quadrants that touch only at the
    // origin, so one body gets two separate pieces. Without this entry the key quoted by "traced"
    // would lead nowhere in this file.
    return file.tracedFixtures(kTraced, {kTriangle, {{0, 0}, {-20, 0}, {-20, -20}}}).child(world);
}

// The seven rigid joint kinds, two gears (over revolute and over prismatic joints) and ropes.
sw::SceneFile joints()
{
    namespace key = sw::jointkey;
    NodeRecord world = NodeRecord::gameWorld();
    // Each of the eight columns has a fixed body "g", a dynamic box "a" 100 points below it and a
    // dynamic circle "b" lower still and 30 to the right. The digit is the column: the last one,
    // 7, stands at x 80 + 595 = 675. The joints below find their bodies by these names.
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        world.child(box("g" + n, {80.0 + 85 * i, 800}, BodyRecord::fixed(Shape::Rectangle)));
        world.child(box("a" + n, {80.0 + 85 * i, 700}, BodyRecord::dynamic(Shape::Rectangle)));
        world.child(box("b" + n, {110.0 + 85 * i, 600}, BodyRecord::dynamic(Shape::Circle)));
    }
    world.child(JointRecord::of(Kind::Distance, "distance", "g0", "a0")
                    .real(key::kFrequency, 4)
                    .real(key::kDampingRatio, 0.5)
                    .node());
    // Limit and motor are on together, and the range from -30 to 45 contains 0. "gearPrismatic"
    // below refers to this joint by name, so the two must be renamed together.
    world.child(JointRecord::of(Kind::Revolute, "revolute", "g1", "a1")
                    .flag(key::kEnableLimit, true)
                    .real(key::kLowerAngle, -30)
                    .real(key::kUpperAngle, 45)
                    .flag(key::kEnableMotor, true)
                    .real(key::kMaxMotorTorque, 50)
                    .real(key::kMotorSpeed, 0.5)
                    .relativePositions({5, 5}, {0, 0})
                    .node());
    // The prismatic joint has limit and motor keys of its own; the revolute joint's keys are
    // different constants and cannot stand in for them.
    world.child(JointRecord::of(Kind::Prismatic, "prismatic", "g2", "a2")
                    .point(key::kAxis, {0, 1})
                    .flag(key::kEnablePrismaticLimit, true)
                    .real(key::kLowerTranslation, -20)
                    .real(key::kUpperTranslation, 40)
                    .flag(key::kEnablePrismaticMotor, true)
                    .real(key::kMaxMotorForce, 100)
                    .real(key::kPrismaticMotorSpeed, 2)
                    .node());
    // Wheel and weld join "a" to "b", both dynamic, so neither pair is tied to its fixed body "g".
    // The wheel's spring has its own frequency and damping keys, while the weld shares those of
    // the distance joint.
    world.child(JointRecord::of(Kind::Wheel, "wheel", "a3", "b3")
                    .point(key::kAxis, {0, 1})
                    .flag(key::kEnableWheelMotor, true)
                    .real(key::kWheelMaxMotorForce, 20)
                    .real(key::kWheelMotorSpeed, 1)
                    .real(key::kWheelFrequencyHz, 4)
                    .real(key::kWheelDampingRatio, 0.7)
                    .node());
    world.child(JointRecord::of(Kind::Weld, "weld", "a4", "b4")
                    .real(key::kFrequency, 2)
                    .real(key::kDampingRatio, 0.3)
                    .node());
    // Inside this function key means sw::jointkey. The ratio belongs to the general scene keys, so
    // it needs the full name sw::key.
    world.child(JointRecord::of(Kind::Pulley, "pulley", "a5", "b5")
                    .point(key::kGroundAnchorA, {500, 100})
                    .point(key::kGroundAnchorB, {560, 100})
                    .real(sw::key::kRatio, 1.5)
                    .node());
    // These two joints exist to be geared together. Each runs from a fixed body to a dynamic one,
    // the arrangement a Box2D gear expects, and both are added before the gear that names them.
    world.child(JointRecord::of(Kind::Revolute, "spinA", "g6", "a6").node());
    world.child(JointRecord::of(Kind::Revolute, "spinB", "g7", "a7").node());
    world.child(JointRecord::gear("gearRevolute", "a6", "a7", "spinA", "spinB", 2).node());
    // This gear couples a turn with a slide. A Box2D gear keeps the first coordinate plus ratio
    // times the second constant, so the sign of the ratio decides whether the two grow together or
    // against each other.
    world.child(JointRecord::gear("gearPrismatic", "a1", "a2", "revolute", "prismatic", -1).node());
    // This rope sets the drawing, cutting and texture keys, while "plainRope" below leaves them
    // out, so both the given values and the defaults occur in the scene.
    JointRecord drawn = JointRecord::rope("rope", "g6", "b6", 150, 4, 20);
    drawn.flag(key::kShouldDraw, true).flag(key::kRemoveAfterCut, true).real(key::kFadeOutDelay, 1);
    drawn.text(sw::key::kRelativeImagePath, std::string(kFolder) + "/" + kImage).flag(key::kUseTexture, true);
    // The rope's colour belongs to the joint record and has to be set before node(); alpha is a
    // setting of the node that comes out of it.
    world.child(drawn.ropeColor(1, 0.5, 0).node().alpha(255));
    world.child(JointRecord::rope("plainRope", "g7", "b7", 120, 2, 10).node());
    return sw::SceneFile::standard().child(world);
}

// A water with waves and splashes and bodies that fall into it.
sw::SceneFile water()
{
    NodeRecord world = NodeRecord::gameWorld();
    // The water's own settings come before node(), and place, colour and alpha after it, because
    // they belong to the node.
    world.child(sw::WaterRecord("water", {600, 200}, 60)
                    .density(2)
                    .turbulence(40, 6, 0.5, 0.3)
                    .splash(20, 30, 12)
                    .node()
                    .at({384, 200})
                    .color({0.2, 0.4, 0.9, 1})
                    .alpha(180));
    // Boxes and circles take turns, starting with a box. Each starts 20 points higher than the one
    // before, from 320 to 380, so they reach the water one after another.
    for (int i = 0; i < 4; ++i)
        world.child(box("float" + std::to_string(i), {200.0 + 100 * i, 320.0 + 20 * i},
                        BodyRecord::dynamic(i % 2 ? Shape::Circle : Shape::Rectangle)));
    return sw::SceneFile::standard().child(world);
}

// Two cameras (one following a falling body and zooming) and a parallax with two layers.
sw::SceneFile cameras()
{
    NodeRecord world = NodeRecord::gameWorld();
    world.child(box("target", {384, 800}, BodyRecord::dynamic(Shape::Circle)));
    // The camera starts at the same x as its target but 288 points lower, and it finds the target
    // by name. Nearly every camera setting is used here; the lock is left to "still".
    world.child(sw::CameraRecord("follower")
                    .active(true)
                    .restrictToGameWorld(true)
                    .follow("target")
                    .offset({0.1, 0.1})
                    .zoomOnPinchOrScroll(true)
                    .importantArea({0.5, 0.5})
                    .smoothMovement(true)
                    .zoomValue(1.5)
                    .node()
                    .at({384, 512}));
    // This camera is inactive, so the scene asks for one active camera only. The two lock flags
    // differ, so a reader that swapped them would give another result.
    world.child(sw::CameraRecord("still").active(false).lock(true, false).node().at({100, 100}));
    sw::ParallaxRecord parallax("parallax");
    // The parallax follows the camera, not the falling body, so its layers move as the view does.
    parallax.follow("follower");
    // The layers go into the node that node() gives, and the same call further down hands that
    // node to the world. "far" holds a sprite, while "near" stays empty.
    parallax.node()
        .child(sw::ParallaxRecord::layer("far", 0.2, 0.1)
                   .child(NodeRecord::sprite("hill", kFolder, kImage).at({100, 100})))
        .child(sw::ParallaxRecord::layer("near", 0.8, 0.5));
    world.child(parallax.node());
    return sw::SceneFile::standard().child(world);
}

// Builds a property from key frames in the order given; an empty list gives a property without
// frames. Properties with subproperties are put together by hand in animations().
PropertyRecord single(const char* kind, std::initializer_list<KeyFrameRecord> frames)
{
    PropertyRecord property(kind);
    for (const KeyFrameRecord& frame : frames)
        property.frame(frame);
    return property;
}

// One node for each animated property kind, the children kinds with a subproperty each.
sw::SceneFile animations()
{
    // The tracks end at different frames: rotation at 15, scale at 20, position and opacity at 30,
    // so for part of the run some have no later key to move towards. The rotation keys 350 and 10
    // are 340 apart as numbers but only 20 apart across the full circle.
    const auto moving =
        sw::AnimationRecord("moving", 30, 30, 2)
            .active(true)
            .property(single(type::kPosition, {KeyFrameRecord(0).position("mover", {100, 100}),
                                               KeyFrameRecord(30).position("mover", {300, 200})}))
            .property(single(type::kRotation, {KeyFrameRecord(0).rotation("mover", 350),
                                               KeyFrameRecord(15).rotation("mover", 10)}))
            .property(single(type::kScale, {KeyFrameRecord(0).scale("mover", 1, 1),
                                            KeyFrameRecord(20).scale("mover", 2, 0.5)}))
            .property(single(type::kOpacity, {KeyFrameRecord(0).opacity("mover", 255),
                                              KeyFrameRecord(30).opacity("mover", 40)}));
    // The body is kinematic, so contacts do not push it off the path its animation sets. The node
    // carries two animations, and only "moving" is marked active here.
    NodeRecord mover = NodeRecord::sheetSprite("mover", kFolder, kSheet, "box_square")
                           .uuid("mover")
                           .at({200, 600})
                           .physics(BodyRecord(BodyRecord::Type::Kinematic, Shape::Rectangle))
                           .animation(moving)
                           .animation(sw::AnimationRecord("frames", 10, 20, 0)
                                          .property(single(type::kSpriteFrame,
                                                           {KeyFrameRecord(0).spriteFrame("ball"),
                                                            KeyFrameRecord(10).spriteFrame("box_plank")})));

    // "kid2" has values in the shared key frames and a track of its own as well, so a reader has
    // to choose between the two; "kid1" has the shared ones alone.
    PropertyRecord positions(type::kChildrenPositions);
    positions.frame(KeyFrameRecord(0).position("kid1", {0, 0}).position("kid2", {10, 0}))
        .frame(KeyFrameRecord(20).position("kid1", {20, 20}).position("kid2", {-10, 5}))
        .subproperty("kid2", single(type::kPosition, {KeyFrameRecord(0).position("kid2", {5, 5})}));
    // The shared key gives a sprite frame without naming a child, and "kid1" has a track with a
    // different frame.
    PropertyRecord sprites(type::kChildrenSpriteFrames);
    sprites.frame(KeyFrameRecord(0).spriteFrame("ball"))
        .subproperty("kid1", single(type::kSpriteFrame, {KeyFrameRecord(0).spriteFrame("box_triangle")}));
    // Children are missing from some key frames on purpose of coverage: "kid2" has a rotation at
    // frame 0 but none at 20, and in the scales and opacities each child has a single key. The
    // camera property has a frame without a value and sits on a plain node, not on a camera.
    const auto family =
        sw::AnimationRecord("family", 20, 20, 0)
            .active(true)
            .property(positions)
            .property(
                single(type::kChildrenRotations, {KeyFrameRecord(0).rotation("kid1", 0).rotation("kid2", 90),
                                                  KeyFrameRecord(20).rotation("kid1", 180)}))
            .property(single(type::kChildrenScales, {KeyFrameRecord(0).scale("kid1", 1, 1),
                                                     KeyFrameRecord(20).scale("kid2", 0.5, 2)}))
            .property(single(type::kChildrenOpacities,
                             {KeyFrameRecord(0).opacity("kid1", 0), KeyFrameRecord(10).opacity("kid2", 255)}))
            .property(sprites)
            .property(single(type::kCameraActivate, {KeyFrameRecord(0)}));
    NodeRecord parent =
        NodeRecord::node("parent").uuid("parent").size({100, 100}).at({500, 600}).animation(family);
    // The names given here are the ones the key frames above use; a child renamed here alone would
    // lose its keys.
    parent
        .child(
            NodeRecord::sheetSprite("kid1", kFolder, kSheet, "ball").uuid("kid1").offsetFromParent({-20, 0}))
        .child(NodeRecord::sheetSprite("kid2", kFolder, kSheet, "box_plank")
                   .uuid("kid2")
                   .offsetFromParent({20, 0}));
    return sw::SceneFile::standard().child(NodeRecord::gameWorld().child(mover).child(parent));
}

// A skeleton: a root bone, bones below it with connections, the container of its sprites and a
// root-bone animation.
sw::SceneFile bones()
{
    // A connection names a sprite in the container "nodes" further down, so "torso" and "hand"
    // must be spelled alike in both places. "missing", on the finger, matches no sprite there.
    NodeRecord root = sw::BoneRecord::bone("root", false, {sw::BoneConnection{"torso", 0, sw::Point{0, 0}}});
    NodeRecord arm = sw::BoneRecord::bone("arm", false, {sw::BoneConnection{"hand", 10, sw::Point{5, 0}}});
    arm.child(
        sw::BoneRecord::bone("finger", true, {sw::BoneConnection{"missing"}}).offsetFromParent({20, 0}));
    root.child(arm.offsetFromParent({30, 0}));
    NodeRecord nodes = sw::BoneRecord::boneNodes("nodes");
    nodes.child(NodeRecord::sheetSprite("torso", kFolder, kSheet, "box_plank").offsetFromParent({0, 0}))
        .child(NodeRecord::sheetSprite("hand", kFolder, kSheet, "ball").offsetFromParent({40, 0}));
    root.child(nodes);
    // The first pose repeats the resting layout: the root at (384, 512), the arm 30 to the right
    // of it and the finger 20 further. Change an offset above and the animation starts with a jump
    // unless this pose changes too.
    KeyFrameRecord from(0), to(20);
    from.bone(sw::key::kRootBonePose, sw::Point{384, 512}, 0).bone("arm", sw::Point{30, 0}, 0);
    from.bone("finger", sw::Point{20, 0}, 0);
    to.bone(sw::key::kRootBonePose, sw::Point{400, 500}, 30).bone("arm", sw::Point{30, 10}, 60);
    // The finger gets an angle but no position here, so a bone's key may lack a place while its
    // first key has one.
    to.bone("finger", std::nullopt, 90);
    root.animation(
        sw::AnimationRecord("pose", 20, 20, 0).active(true).property(single(type::kRootBone, {from, to})));
    return sw::SceneFile::standard().child(NodeRecord::gameWorld().child(root.at({384, 512})));
}

// Textured shapes (triangles and outline bodies) and beziers (open and closed chains).
sw::SceneFile shapes()
{
    NodeRecord world = NodeRecord::gameWorld();
    sw::ShapeRecord fan("fan");
    // Each entry is a position followed by a texture coordinate, and three entries make a
    // triangle, so shared corners are repeated. The two triangles cover the part above y 0, while
    // the outline is a separate diamond that reaches down to -20. The body below is built from the
    // triangles.
    fan.triangles({{{0, 0}, {0, 0}},
                   {{40, 0}, {1, 0}},
                   {{0, 40}, {0, 1}},
                   {{0, 0}, {0, 0}},
                   {{0, 40}, {0, 1}},
                   {{-40, 0}, {1, 1}}})
        .outline({{-40, 0}, {0, -20}, {40, 0}, {0, 40}})
        .texture(std::string("LH2-Published/") + kFolder + "/" + kImage)
        .tiled({0.5, 0.5});
    world.child(fan.node().at({200, 400}).physics(BodyRecord::dynamic(Shape::Triangles)));
    // A shape with an outline alone, without triangles or texture; its look comes from the node's
    // colour. Its body is a chain, which has no mass in Box2D and therefore suits a fixed body.
    sw::ShapeRecord plate("plate");
    plate.outline({{-60, -10}, {60, -10}, {60, 10}, {-60, 10}});
    world.child(plate.node()
                    .at({400, 200})
                    .color({0.3, 0.8, 0.2, 1})
                    .alpha(200)
                    .physics(BodyRecord::fixed(Shape::Chain)));
    // After its position a point may have two control points. The first point leaves out the one
    // before it, the middle one has both, and the last has none, so segments with full and with
    // partial controls both occur.
    sw::BezierRecord path("path");
    path.point({{0, 0}, std::nullopt, sw::Point{40, 60}})
        .point({{150, 20}, sw::Point{100, -40}, sw::Point{200, 80}})
        .point({{300, -10}});
    world.child(path.node().at({100, 300}).alpha(255).physics(BodyRecord::fixed(Shape::Chain)));
    sw::BezierRecord loop("loop");
    // Closing adds a segment from (40, -60) back to the first point, which is where that point's
    // first control point comes into use. The other two points have no controls.
    loop.point({{0, 0}, sw::Point{-20, 20}, sw::Point{20, 20}})
        .point({{80, 0}})
        .point({{40, -60}})
        .closed(true);
    world.child(loop.node().at({500, 600}).physics(BodyRecord::fixed(Shape::Chain)));
    // Starts at x 250, straight above the middle point of "path", which lies at 100 + 150.
    world.child(box("drop", {250, 700}, BodyRecord::dynamic(Shape::Circle)));
    return sw::SceneFile::standard().child(world);
}

// Instances of the asset file, one of them scaled and one naming a file that does not exist.
sw::SceneFile assets()
{
    NodeRecord world = NodeRecord::gameWorld();
    world.child(sw::AssetFile::instance("first", SceneSeeds::kAssetName).at({200, 500}));
    // Scaled to twice the width only and turned by 20, so the parts of the asset and their bodies
    // must take over an uneven scale as well as a rotation.
    world.child(
        sw::AssetFile::instance("second", SceneSeeds::kAssetName).at({500, 600}).scale(2, 1).rotation(20));
    // The instance has a child of its own, so it holds a node even when its asset file gives none.
    world.child(
        sw::AssetFile::instance("lost", "no_such_asset").at({384, 300}).child(NodeRecord::node("kept")));
    return sw::SceneFile::standard().child(world);
}

} // namespace

// Builds all the scenes anew at each call. A new scene function needs an entry here with a file
// name of its own. The asset is not in the list: it has another type and comes from asset().
std::vector<std::pair<std::string, sw::SceneFile>> SceneSeeds::scenes()
{
    return {{"seed_bodies.lhplist", bodies()},         {"seed_joints.lhplist", joints()},
            {"seed_water.lhplist", water()},           {"seed_cameras.lhplist", cameras()},
            {"seed_animations.lhplist", animations()}, {"seed_bones.lhplist", bones()},
            {"seed_shapes.lhplist", shapes()},         {"seed_assets.lhplist", assets()}};
}

// The result has to be stored under kAssetName, since the instances in assets() and the nested one
// here look for that name.
sw::AssetFile SceneSeeds::asset()
{
    sw::AssetFile file;
    // The asset brings its own table. It uses the same key as bodies() but with the square as
    // second polygon, so the two files give different bodies for one key.
    file.tracedFixtures(kTraced, {kTriangle, kSquare});
    file.child(box("part", {0, 0}, BodyRecord::dynamic(Shape::Traced).fixtureUuid(kTraced))
                   .offsetFromParent({0, 0}));
    // The helper's position of (0, 0) is just a placeholder; what places a part within the asset
    // is its offset from the parent.
    file.child(traced("wedge", "box_triangle", {0, 0}).offsetFromParent({30, -20}));
    // Nested: the asset names itself, which the nesting and node limits stop.
    file.child(sw::AssetFile::instance("inner", kAssetName).offsetFromParent({60, 0}).scale(0.5, 0.5));
    return file;
}
