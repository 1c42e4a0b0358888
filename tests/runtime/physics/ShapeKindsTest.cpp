/*
 * Checks that a physics record in a scene file turns into the right Box2D body: its fixtures per
 * shape kind, its body type and its settings. Most tests put one node called "subject" into a game
 * world, load the scene through start() and inspect the body found under that name. Where a plain
 * node has no geometry to offer, a GeometryNode is added to the running scene and builds its body
 * directly. Expected sizes follow from 32 points to the metre.
 */
#include "runtime/physics/LHBodyShape.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/GeometryNode.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SpriteSheetFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The body a physics record builds, shape kind by shape kind, through a loaded scene.
namespace {

using sw::BodyRecord;
using sw::FixtureRecord;
using sw::NodeRecord;
using Shape = BodyRecord::Shape;

// Name and id can be read back from the LHBodyShape of a built fixture, which shows which record
// it came from.
FixtureRecord named(const std::string& name, int id)
{
    FixtureRecord f;
    f.name = name;
    f.shapeID = id;
    return f;
}

// The position is the centre of the 768 x 1024 design area. Tests find the node by the name
// "subject", so it must stay in step with their lookups.
NodeRecord bodied(sw::Size size, const BodyRecord& body)
{
    return NodeRecord::node("subject").size(size).anchor(0.5, 0.5).at({384, 512}).physics(body);
}

// The scene is kept as a function, so it is built inside the running test and not while the cases
// are being listed.
struct KindCase {
    const char* label;
    std::function<sw::SceneFile()> file;
    std::vector<b2Shape::Type> fixtures; // in creation order
    std::function<void(b2Body*)> check;  // optional
};

class ShapeKinds : public PhysicsSceneTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ShapeKinds, buildTheirFixturesAndAlwaysABody)
{
    const KindCase& c = GetParam();
    start(c.file());
    b2Body* subject = body("subject");
    // Holds for the cases with no fixtures too: a shape that cannot be built still leaves a body.
    ASSERT_NE(subject, nullptr) << c.label;

    const std::vector<b2Fixture*> list = fixtures(subject);
    // Must stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(list.size(), c.fixtures.size()) << c.label;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->GetType(), c.fixtures[i]) << c.label << " fixture " << i;
        // Each fixture has to lead back to a body shape, whatever kind built it.
        const LHBodyShape* shape = LHBodyShape::shapeForb2Fixture(list[i]);
        ASSERT_NE(shape, nullptr) << c.label;
    }
    // Cases that pass nullptr leave this function empty, and calling an empty std::function would
    // throw.
    if (c.check) c.check(subject);
}

// Uses the same design area as tinyWorld() but sets no gravity, so the scene writer's default
// applies.
sw::SceneFile withSubject(const NodeRecord& subject)
{
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Stretch).device({{768.0, 1024.0}, 1.0, ""});
    return file.child(NodeRecord::gameWorld().child(subject));
}

// Two 16 x 16 squares that touch only at the origin. Being separate polygons, they are expected as
// two fixtures.
const std::vector<sw::Polygon> kTwoSquares = {{{0, 0}, {16, 0}, {16, 16}, {0, 16}},
                                              {{-16, -16}, {0, -16}, {0, 0}, {-16, 0}}};

INSTANTIATE_TEST_SUITE_P(
    Records, ShapeKinds,
    ::testing::Values(
        KindCase{"rectangle scaled (2, 1)",
                 [] {
                     // Scaled, the node measures 128 x 32 points, which is 4 x 1 metres, so the
                     // half extents are 2 and 0.5.
                     return withSubject(
                         bodied({64, 32}, BodyRecord::dynamic(Shape::Rectangle).fixture(named("r", 1)))
                             .scale(2, 1));
                 },
                 {b2Shape::e_polygon},
                 [](b2Body* b) {
                     b2AABB box;
                     // The identity transform keeps the box in the body's own frame, leaving out
                     // the node's position. Box2D widens a polygon's box by b2_polygonRadius, so
                     // the expected bounds add it.
                     b->GetFixtureList()->GetShape()->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)),
                                                                  0);
                     EXPECT_NEAR(box.upperBound.x, 2.0f + b2_polygonRadius, 1e-5f);
                     EXPECT_NEAR(box.upperBound.y, 0.5f + b2_polygonRadius, 1e-5f);
                 }},
        KindCase{"circle",
                 [] {
                     // 64 points across is a radius of 32 points, or 1 metre.
                     return withSubject(bodied({64, 64}, BodyRecord::dynamic(Shape::Circle)));
                 },
                 {b2Shape::e_circle},
                 [](b2Body* b) { EXPECT_FLOAT_EQ(b->GetFixtureList()->GetShape()->m_radius, 1.0f); }},
        KindCase{"oval polygons",
                 [] {
                     return withSubject(
                         bodied({32, 32}, BodyRecord::dynamic(Shape::Polygons).polygons(kTwoSquares)));
                 },
                 {b2Shape::e_polygon, b2Shape::e_polygon},
                 nullptr},
        KindCase{"oval without polygons",
                 [] {
                     // The same kind as the case before but with no polygons in the record, so
                     // there is nothing to make fixtures from.
                     return withSubject(bodied({32, 32}, BodyRecord::dynamic(Shape::Polygons)));
                 },
                 {},
                 nullptr},
        KindCase{"traced from the scene file",
                 [] {
                     // The record carries only the id "T1"; the polygons are stored in the scene
                     // file under that id.
                     return withSubject(
                                bodied({32, 32}, BodyRecord::dynamic(Shape::Traced).fixtureUuid("T1")))
                         .tracedFixtures("T1", kTwoSquares);
                 },
                 {b2Shape::e_polygon, b2Shape::e_polygon},
                 nullptr},
        KindCase{"traced with an unknown id",
                 [] {
                     // The file does hold traced polygons, but under another id, so none may be
                     // picked up by mistake.
                     return withSubject(
                                bodied({32, 32}, BodyRecord::dynamic(Shape::Traced).fixtureUuid("nope")))
                         .tracedFixtures("T1", kTwoSquares);
                 },
                 {},
                 nullptr},
        KindCase{"triangles on a plain node",
                 [] {
                     // A plain node has no triangles to give. The GeometryNode test further down
                     // covers the kind with real geometry.
                     return withSubject(bodied({32, 32}, BodyRecord::dynamic(Shape::Triangles)));
                 },
                 {},
                 nullptr},
        KindCase{"chain on a plain node",
                 [] {
                     return withSubject(bodied({32, 32}, BodyRecord::dynamic(Shape::Chain)));
                 },
                 {},
                 nullptr},
        KindCase{
            "editor body on a plain node",
            [] {
                // Without the "shape" key the body would come from a sprite frame, which a plain
                // node lacks.
                return withSubject(bodied({32, 32}, BodyRecord::dynamic(Shape::EditorBody).remove("shape")));
            },
            {},
            nullptr},
        KindCase{"an unknown kind",
                 [] {
                     // Starts from a valid rectangle and overwrites only the kind, so the missing
                     // fixtures can be put down to the 9 alone.
                     return withSubject(bodied(
                         {32, 32},
                         BodyRecord::dynamic(Shape::Rectangle).set("shape", sw::PlistValue::integer(9))));
                 },
                 {},
                 nullptr}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct TypeCase {
    int type;
    b2BodyType expected;
};

class BodyTypes : public PhysicsSceneTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(BodyTypes, comeFromTheRecordAndAnythingElseIsStatic)
{
    // The record starts out dynamic and then has its type replaced. Were 7 or -1 ignored instead
    // of read as static, the body would stay dynamic and the test would fail.
    start(withSubject(
        bodied({32, 32},
               BodyRecord::dynamic(Shape::Rectangle).set("type", sw::PlistValue::integer(GetParam().type)))));

    EXPECT_EQ(body("subject")->GetType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, BodyTypes,
                         ::testing::Values(TypeCase{0, b2_staticBody}, TypeCase{1, b2_kinematicBody},
                                           TypeCase{2, b2_dynamicBody}, TypeCase{7, b2_staticBody},
                                           TypeCase{-1, b2_staticBody}),
                         namedBy(&TypeCase::type));

using BodySettings = PhysicsSceneTest;

TEST_F(BodySettings, comeFromThePhysicsRecord)
{
    // The three fractions differ from each other, so values read from each other's keys would show
    // up, and floats hold them exactly.
    start(withSubject(bodied({32, 32}, BodyRecord::dynamic(Shape::Rectangle)
                                           .fixedRotation(true)
                                           .gravityScale(0.5)
                                           .allowSleep(true)
                                           .bullet(true)
                                           .linearDamping(0.25)
                                           .angularDamping(0.75)
                                           .linearVelocity({3, -4})
                                           .angularVelocity(2))));
    b2Body* b = body("subject");

    EXPECT_TRUE(b->IsFixedRotation());
    EXPECT_FLOAT_EQ(b->GetGravityScale(), 0.5f);
    EXPECT_TRUE(b->IsSleepingAllowed());
    EXPECT_TRUE(b->IsBullet());
    EXPECT_FLOAT_EQ(b->GetLinearDamping(), 0.25f);
    EXPECT_FLOAT_EQ(b->GetAngularDamping(), 0.75f);
    // Read before the test ticks, so damping and gravity have had no step in which to change it.
    EXPECT_EQ(b->GetLinearVelocity(), b2Vec2(3, -4)) << "metres per second as written";
    EXPECT_EQ(b->GetUserData().pointer, reinterpret_cast<std::uintptr_t>(node("subject")));
}

TEST_F(BodySettings, missingKeysGiveABodyThatIgnoresGravityAndNeverSleeps)
{
    start(withSubject(
        bodied({32, 32}, BodyRecord::dynamic(Shape::Rectangle).remove("gravityScale").remove("allowSleep"))));

    EXPECT_EQ(body("subject")->GetGravityScale(), 0.0f);
    EXPECT_FALSE(body("subject")->IsSleepingAllowed());
    // Ten ticks are a sixth of a second, long enough for a falling body to leave its place. The
    // exact comparison therefore shows that no gravity reached it.
    tick(10);
    EXPECT_EQ(node("subject")->getPosition(), eng::Vec2(384, 512));
}

using ShapeKindsOfGeometryNodes = PhysicsSceneTest;

TEST_F(ShapeKindsOfGeometryNodes, trianglesMakeOnePolygonEachAndChainsATwoSidedPair)
{
    start(tinyWorld().child(NodeRecord::gameWorld()));
    GeometryNode* shape = GeometryNode::create(gameWorld(), {100, 100});
    // Six points taken three at a time: two triangles that together fill a 32 x 32 square, hence
    // two polygon fixtures.
    shape->triangles = {{0, 0}, {32, 0}, {0, 32}, {32, 0}, {32, 32}, {0, 32}};
    shape->buildBody(2, scene_);
    GeometryNode* path = GeometryNode::create(gameWorld(), {100, 100});
    path->line = {{0, 0}, {32, 0}, {64, 16}};
    path->buildBody(3, scene_);

    const std::vector<b2Fixture*> triangles = fixtures(shape->getBox2dBody());
    ASSERT_EQ(triangles.size(), 2u);
    // Both triangles belong to one body shape, so the lookup gives the same object from either
    // fixture.
    EXPECT_EQ(LHBodyShape::shapeForb2Fixture(triangles[0]), LHBodyShape::shapeForb2Fixture(triangles[1]));
    const std::vector<b2Fixture*> chains = fixtures(path->getBox2dBody());
    // One chain per side, not one per segment; that this line also has two segments is a
    // coincidence.
    ASSERT_EQ(chains.size(), 2u);
    for (b2Fixture* f : chains)
        EXPECT_EQ(f->GetType(), b2Shape::e_chain);
    EXPECT_EQ(path->getSubShapes().size(), 1u) << "one body shape for both";
}

TEST_F(ShapeKindsOfGeometryNodes, aSpriteWithoutShapeKindTakesItsFramesEditorBody)
{
    // The sheet must be on disk before start(), since the sprite's frame and its editor body come
    // from there.
    writePng("images/sheet.png", 64, 32);
    sw::SheetFrame frame{"f", {{0, 0}, {32, 32}}, {0, 0}, false, {32, 32}, std::nullopt};
    // Feet are added before the head, and the checks below rely on fixtures being created in that
    // order.
    frame.body = sw::EditorBody()
                     .polygons(named("feet", 4), {{{-8, -8}, {8, -8}, {8, 0}, {-8, 0}}})
                     .circle(named("head", 5), {0, 8}, 6);
    ASSERT_TRUE(sw::SpriteSheetFile("sheet.png", {64, 32})
                    .frame(frame)
                    .write((root_ / "images/sheet.plist").string()));

    // The frame name "f" links this sprite to the editor body above; removing "shape" leaves the
    // record without a kind of its own.
    start(withSubject(NodeRecord::sheetSprite("subject", "images", "sheet.png", "f")
                          .at({384, 512})
                          .physics(BodyRecord::dynamic(Shape::EditorBody).remove("shape"))));

    const std::vector<b2Fixture*> list = fixtures(body("subject"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetType(), b2Shape::e_polygon);
    EXPECT_EQ(LHBodyShape::shapeForb2Fixture(list[0])->getShapeName(), "feet");
    EXPECT_EQ(list[1]->GetType(), b2Shape::e_circle);
    EXPECT_EQ(LHBodyShape::shapeForb2Fixture(list[1])->getShapeID(), 5);
    // 6 points at 32 to the metre, so 0.1875 metres.
    EXPECT_FLOAT_EQ(list[1]->GetShape()->m_radius, 6.0f / 32.0f);
}

} // namespace
