/*
 * Builds fixture records as scene files hold them, passes them to the LHBodyShape creators and
 * reads the resulting shapes back from the Box2D body. Creators differ in how they treat their
 * input: rectangles and circles take metres, polygon lists have y pointing down and are flipped,
 * triangle lists keep their y, and editor bodies are in pixels that the content scale factor
 * divides. Because Box2D reorders polygon corners and lists fixtures newest first,
 * expectVertices() and fixtures() undo both before anything is compared.
 */
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/director/Director.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHBodyShape.h"
#include "tests/support/ServicesTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Body shapes on a bare world: the geometry each creator makes, in metres.
namespace {

eng::Value text(const std::string& s)
{
    return eng::Value(s);
}

// A polygon of point texts as scene files store them (y down).
eng::Value polygon(const std::vector<eng::Vec2>& points)
{
    // Each point becomes a text such as "{10.000000,0.000000}", so the creators' parsing is tested
    // along with their geometry.
    eng::ValueVector list;
    for (const eng::Vec2& p : points)
        list.push_back(text("{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}"));
    return eng::Value(list);
}

eng::ValueMap fixtureRecord(const std::string& name, int id)
{
    return {{"name", text(name)},           {"shapeID", eng::Value(id)},  {"density", eng::Value(1.0f)},
            {"friction", eng::Value(0.5f)}, {"mask", eng::Value(0xFFFF)}, {"category", eng::Value(1)}};
}

// Valid for polygon fixtures only, as the cast is unchecked. Box2D stores the corners in an array
// of fixed size, of which the first m_count are in use.
std::vector<b2Vec2> vertices(const b2Fixture* fixture)
{
    const auto* shape = static_cast<const b2PolygonShape*>(fixture->GetShape());
    return std::vector<b2Vec2>(shape->m_vertices, shape->m_vertices + shape->m_count);
}

class BodyShapeTest : public ServicesTest {
protected:
    void SetUp() override
    {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        body_ = world_.CreateBody(&definition);
    }

    // Fixtures in creation order.
    std::vector<b2Fixture*> fixtures() const
    {
        std::vector<b2Fixture*> list;
        // Box2D puts a new fixture at the head of the body's list, so inserting each one at the
        // front restores the order of creation.
        for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
            list.insert(list.begin(), f);
        return list;
    }

    LHBox2dWorld world_{b2Vec2(0.0f, -10.0f), nullptr};
    b2Body* body_ = nullptr;
    eng::LogCapture log_;
};

// Both lists must run counter-clockwise, and expected must not be empty, since its first point is
// the one searched for.
void expectVertices(const std::vector<b2Vec2>& actual, const std::vector<b2Vec2>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    // Box2D keeps the hull from its rightmost point on, counter-clockwise: compare as a cycle.
    std::size_t offset = 0;
    // The limit is a squared distance: 1e-10 stands for 1e-5 m.
    while (offset < actual.size() && b2DistanceSquared(actual[offset], expected[0]) > 1e-10f)
        ++offset;
    ASSERT_LT(offset, actual.size()) << "first expected vertex missing";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The index wraps around: if the first expected corner is at index 2 of 4, expected[3] is
        // compared with actual[(3 + 2) % 4], which is actual[1].
        const b2Vec2& a = actual[(i + offset) % actual.size()];
        EXPECT_NEAR(a.x, expected[i].x, 1e-6f) << "vertex " << i;
        EXPECT_NEAR(a.y, expected[i].y, 1e-6f) << "vertex " << i;
    }
}

// The size is the full width and height, so 4 by 1 gives corners at 2 and 0.5 either side of the
// origin.
TEST_F(BodyShapeTest, aRectangleIsABoxOfTheBodySizeCentredOnTheOrigin)
{
    LHBodyShape* shape = LHBodyShape::createRectangleWithDictionary(fixtureRecord("crate", 7), body_, nullptr,
                                                                    nullptr, eng::Size(4, 1));
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(fixtures().size(), 1u);

    expectVertices(vertices(fixtures()[0]), {{2, -0.5f}, {2, 0.5f}, {-2, 0.5f}, {-2, -0.5f}});
    // The fixture leads back to the shape that made it, which is how a caller holding only a
    // fixture gets at the name and id.
    EXPECT_EQ(LHBodyShape::shapeForb2Fixture(fixtures()[0]), shape);
    EXPECT_EQ(shape->getShapeName(), "crate");
    EXPECT_EQ(shape->getShapeID(), 7);
}

TEST_F(BodyShapeTest, aCircleHasHalfTheBodyWidthForRadiusAndIgnoresTheHeight)
{
    LHBodyShape::createCircleWithDictionary(fixtureRecord("ball", 1), body_, nullptr, nullptr,
                                            eng::Size(2, 9));
    ASSERT_EQ(fixtures().size(), 1u);
    const b2Shape* circle = fixtures()[0]->GetShape();

    EXPECT_EQ(circle->GetType(), b2Shape::e_circle);
    EXPECT_FLOAT_EQ(circle->m_radius, 1.0f);
}

TEST_F(BodyShapeTest, fixtureSettingsComeFromTheRecordAndMissingKeysReadAsZero)
{
    // The mask has 17 bits set on purpose: Box2D's filter fields are 16 bits wide, so 0x1FFFF is
    // cut down to 0xFFFF.
    eng::ValueMap record = {{"density", eng::Value(2.5f)},      {"friction", eng::Value(0.25f)},
                            {"restitution", eng::Value(0.75f)}, {"sensor", eng::Value(true)},
                            {"mask", eng::Value(0x1FFFF)},      {"category", eng::Value(4)}};
    LHBodyShape::createRectangleWithDictionary(record, body_, nullptr, nullptr, eng::Size(1, 1));
    LHBodyShape::createRectangleWithDictionary(eng::ValueMap(), body_, nullptr, nullptr, eng::Size(1, 1));
    ASSERT_EQ(fixtures().size(), 2u);

    const b2Fixture* set = fixtures()[0];
    EXPECT_FLOAT_EQ(set->GetDensity(), 2.5f);
    EXPECT_FLOAT_EQ(set->GetFriction(), 0.25f);
    EXPECT_FLOAT_EQ(set->GetRestitution(), 0.75f);
    EXPECT_TRUE(set->IsSensor());
    EXPECT_EQ(set->GetFilterData().maskBits, 0xFFFF);
    EXPECT_EQ(set->GetFilterData().categoryBits, 4);
    EXPECT_EQ(set->GetFilterData().groupIndex, 0);

    const b2Fixture* bare = fixtures()[1];
    // These zeros are not Box2D's defaults, which are a friction of 0.2, a full mask and category
    // 1. Missing keys overwrite them with zero.
    EXPECT_EQ(bare->GetDensity(), 0.0f);
    EXPECT_EQ(bare->GetFriction(), 0.0f);
    EXPECT_FALSE(bare->IsSensor());
    EXPECT_EQ(bare->GetFilterData().maskBits, 0) << "no mask collides with nothing";
    EXPECT_EQ(bare->GetFilterData().categoryBits, 0);
}

struct PolygonCase {
    const char* label;
    std::vector<eng::Vec2> fileYDown;
    // Node scale for each axis; a negative value mirrors the polygon.
    float sx, sy;
    std::vector<b2Vec2> expected; // empty: no fixture
};

class BodyShapePolygons : public BodyShapeTest, public ::testing::WithParamInterface<PolygonCase> {};

// With y pointing down, the corners change their turning direction when y is negated, so the list
// is reversed to make it counter-clockwise again. Only then is it tested and made into a fixture.
TEST_P(BodyShapePolygons, areReversedNegatedScaledAndTestedBeforeBecomingFixtures)
{
    const PolygonCase& c = GetParam();
    const eng::ValueVector polygons = {polygon(c.fileYDown)};
    LHBodyShape::createWithDictionary(fixtureRecord("p", 0), polygons, body_, nullptr, nullptr, c.sx, c.sy);

    if (c.expected.empty()) {
        EXPECT_TRUE(fixtures().empty()) << c.label;
        return;
    }
    ASSERT_EQ(fixtures().size(), 1u) << c.label;
    expectVertices(vertices(fixtures()[0]), c.expected);
}

// In file order this becomes (0, -10), (10, -10), (10, 0), (0, 0) after negating and reversing,
// which runs counter-clockwise as required.
const std::vector<eng::Vec2> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// The square's side in metres: 10 / 32 = 0.3125.
constexpr float kM = 10.0f / 32.0f;

INSTANTIATE_TEST_SUITE_P(
    Lists, BodyShapePolygons,
    ::testing::Values(
        PolygonCase{"square, unscaled", kSquare, 1, 1, {{0, -kM}, {kM, -kM}, {kM, 0}, {0, 0}}},
        PolygonCase{"square mirrored on x", kSquare, -1, 1, {{0, 0}, {-kM, 0}, {-kM, -kM}, {0, -kM}}},
        PolygonCase{
            "square scaled by 2", kSquare, 2, 2, {{0, -2 * kM}, {2 * kM, -2 * kM}, {2 * kM, 0}, {0, 0}}},
        PolygonCase{"square in the opposite order", {{0, 10}, {10, 10}, {10, 0}, {0, 0}}, 1, 1, {}},
        PolygonCase{"two points", {{0, 0}, {10, 0}}, 1, 1, {}},
        PolygonCase{"nine points",
                    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 4}, {0, 4}},
                    1,
                    1,
                    {}},
        PolygonCase{"points closer than 0.05 m", {{0, 0}, {1, 0}, {1, 1}}, 1, 1, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The record describes one shape however many polygons it has: both fixtures lead back to the same
// object, so name and id are shared.
TEST_F(BodyShapeTest, everyPolygonOfAListBecomesOneFixtureOfTheSameShape)
{
    const eng::ValueVector polygons = {polygon(kSquare), polygon({{20, 0}, {40, 0}, {40, 20}})};
    LHBodyShape* shape =
        LHBodyShape::createWithDictionary(fixtureRecord("two", 3), polygons, body_, nullptr, nullptr, 1, 1);

    ASSERT_EQ(fixtures().size(), 2u);
    for (b2Fixture* f : fixtures())
        EXPECT_EQ(LHBodyShape::shapeForb2Fixture(f), shape);
}

TEST_F(BodyShapeTest, triangleListsMakeOneFixturePerTripleWithTheSameNameAndId)
{
    // Six points make two triples. Unlike the polygon lists, y keeps its sign here: (0, 32)
    // becomes (0, 1).
    const std::vector<eng::Vec2> triangles = {{0, 0}, {32, 0}, {0, 32}, {32, 0}, {32, 32}, {0, 32}};
    LHBodyShape* shape = LHBodyShape::createWithDictionaryAndTriangles(fixtureRecord("tri", 5), triangles,
                                                                       body_, nullptr, nullptr, 1, 1);

    ASSERT_EQ(fixtures().size(), 2u);
    expectVertices(vertices(fixtures()[0]), {{1, 0}, {0, 1}, {0, 0}});
    expectVertices(vertices(fixtures()[1]), {{1, 0}, {1, 1}, {0, 1}});
    for (b2Fixture* f : fixtures()) {
        ASSERT_EQ(LHBodyShape::shapeForb2Fixture(f), shape);
    }
    EXPECT_EQ(shape->getShapeID(), 5);
}

// The radius ignores the node's scale of 3 and is 64 / 2 / 32 = 1 m. The centre does follow it: x
// is 64 / 2 * 3 / 32 = 3 m, and y is negated to give 1.5 m.
TEST_F(BodyShapeTest, anEditorBodyCircleHasItsPixelRadiusWhateverTheNodeScale)
{
    eng::Director::instance().setContentScaleFactor(2.0f);
    eng::ValueMap entry = fixtureRecord("head", 2);
    entry["radius"] = eng::Value(64.0f);
    entry["center"] = text("{64,-32}");

    LHBodyShape::createWithValueMap(entry, body_, nullptr, nullptr, 3.0f, 3.0f);

    ASSERT_EQ(fixtures().size(), 1u);
    const auto* circle = static_cast<const b2CircleShape*>(fixtures()[0]->GetShape());
    EXPECT_FLOAT_EQ(circle->m_radius, 1.0f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 64.0f / 2 * 3 / 32);
    EXPECT_FLOAT_EQ(circle->m_p.y, 32.0f / 2 * 3 / 32);
}

TEST_F(BodyShapeTest, anEditorBodyPolygonIsInSheetPixels)
{
    eng::Director::instance().setContentScaleFactor(2.0f);
    eng::ValueMap entry = fixtureRecord("feet", 0);
    // The value is a list of polygons, each itself a list of point texts. Twenty pixels at a
    // content scale of 2 are 10 points, so the result is the same square of side kM as above.
    entry["points"] = eng::Value(eng::ValueVector{polygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}})});

    LHBodyShape::createWithValueMap(entry, body_, nullptr, nullptr, 1.0f, 1.0f);

    ASSERT_EQ(fixtures().size(), 1u);
    expectVertices(vertices(fixtures()[0]), {{0, -kM}, {kM, -kM}, {kM, 0}, {0, 0}});
}

struct ValidateCase {
    const char* label;
    std::vector<b2Vec2> points;
    bool valid;
};

class PolygonTest : public ::testing::TestWithParam<ValidateCase> {};

// Tests the validation by itself, on points already in metres. Order matters here, so the same
// square passes counter-clockwise and fails clockwise.
TEST_P(PolygonTest, acceptsCounterClockwiseListsOfThreeToEightSpreadPoints)
{
    const ValidateCase& c = GetParam();
    EXPECT_EQ(LHBodyShape::LHValidateCentroid(c.points.data(), static_cast<int>(c.points.size())), c.valid)
        << c.label;
}

// Eight points are the most allowed, and corners in the middle of a straight side are accepted
// among them. In the last case three of the four points crowd within about 0.02 m around (1, 0),
// so only two places are really apart and no area worth using remains.
INSTANTIATE_TEST_SUITE_P(
    Lists, PolygonTest,
    ::testing::Values(
        ValidateCase{"ccw square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        ValidateCase{"cw square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
        ValidateCase{"two points", {{0, 0}, {1, 0}}, false},
        ValidateCase{"collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
        ValidateCase{"eight points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}, true},
        ValidateCase{
            "nine points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {0, 1}}, false},
        ValidateCase{"only two points 0.05 m apart", {{0, 0}, {1, 0}, {1, 0.01f}, {0.99f, 0.02f}}, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With null in place of the scene's world there is nothing to attach an edge to, yet a shape
// carrying the name is still returned. Callers therefore cannot tell from a non-null result that a
// body exists.
TEST_F(BodyShapeTest, aBoundaryEdgeNeedsASceneWorldAndOtherwiseMakesNoBody)
{
    LHBodyShape* shape =
        LHBodyShape::createWithName("LHPhysicsTopBoundary", {0, 0}, {320, 0}, nullptr, nullptr);

    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getShapeName(), "LHPhysicsTopBoundary");
    EXPECT_EQ(world_.GetBodyCount(), 1) << "only the fixture's own test body";
}

} // namespace
