/*
 * Checks the helpers that carry scales, angles and points between a node's own space and the
 * world. Nodes are hung by hand under a loaded, empty scene, with scales and rotations set on the
 * ancestors, and the expected values are the products and sums along that chain. Where a helper
 * has an inverse, the result is also sent back through it. The fixture gives the scene a scale and
 * a rotation of its own, which the tests of world angles and unit positions set back first.
 */
#include "runtime/util/LHNodeTransform.h"

#include "runtime/nodes/LHNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/SceneFile.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Distance between two angles on the circle, degrees.
double angleGap(double a, double b)
{
    // The remainder drops full turns and the smaller arc is returned: 270 against -90 gives 0, and
    // 350 against 10 gives 340, hence 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

class LHNodeTransformTest : public SceneTestFixture {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        scene = load(file);
        ASSERT_NE(scene, nullptr);
        // The scene's own transform never counts.
        scene->setScale(3.0f);
        // With a scale of 3 and a turn of 45 degrees on the scene, a helper that counted it would
        // give visibly wrong numbers below.
        scene->setRotation(45.0f);
    }
    LHNode* addTo(eng::Node* parent, const char* name)
    {
        // The parent keeps the node alive; the returned pointer is just for use while it stays in
        // the tree.
        LHNode* node = LHNode::createWithName(name);
        parent->addChild(node);
        return node;
    }
    LHScene* scene = nullptr;
};

TEST_F(LHNodeTransformTest, ANodeUnderTheSceneKeepsItsArguments)
{
    LHNode* top = addTo(scene, "top");
    // The scene is the sole ancestor and is left out, so there is nothing to multiply by or add.
    EXPECT_EQ(LHNodeTransform::convertToWorldScale(top, {2, 3}), eng::Vec2(2, 3));
    EXPECT_FLOAT_EQ(LHNodeTransform::globalAngleFromLocalAngle(top, 10), 10.0f);
    EXPECT_FLOAT_EQ(LHNodeTransform::localAngleFromGlobalAngle(top, 10), 10.0f);
}

TEST_F(LHNodeTransformTest, AncestorsScaleAndRotateTheirDescendants)
{
    LHNode* parent = addTo(scene, "parent");
    parent->setScaleX(2.0f);
    parent->setScaleY(0.5f);
    parent->setRotation(30.0f);
    LHNode* grand = addTo(parent, "grand");
    grand->setScaleX(3.0f);
    LHNode* child = addTo(grand, "child");
    // A node's own scale is not part of its answer. For "grand" the parent alone counts, giving
    // (2, 0.5), and its own 3 shows up one level lower: 3 * 2 = 6 for "child".
    EXPECT_EQ(LHNodeTransform::convertToWorldScale(grand, {1, 1}), eng::Vec2(2, 0.5f));
    EXPECT_EQ(LHNodeTransform::convertToWorldScale(child, {1, 1}), eng::Vec2(6, 0.5f));
    // The way back divides by the same product: 6 / 6 and 0.5 / 0.5.
    EXPECT_EQ(LHNodeTransform::convertToNodeScale(child, {6, 0.5f}), eng::Vec2(1, 1));
    // The parent's 30 degrees are added going out, 30 + 10 = 40, and taken off coming back.
    EXPECT_FLOAT_EQ(LHNodeTransform::globalAngleFromLocalAngle(grand, 10), 40.0f);
    EXPECT_FLOAT_EQ(LHNodeTransform::localAngleFromGlobalAngle(grand, 40), 10.0f);
}

struct WorldAngleCase {
    const char* name;
    // A value of -1 mirrors the parent, which turns a direction along +x into one along -x: 0
    // becomes 180.
    float parentScaleX;
    float parentRotation;
    float angle;
    // Expected within one positive turn, so -90 is listed as 270.
    float world;
};

class WorldAngle : public LHNodeTransformTest, public ::testing::WithParamInterface<WorldAngleCase> {};

TEST_P(WorldAngle, FollowsTheWholeChainAndComesBack)
{
    // The fixture's scale and turn are undone so that the parent alone decides the world angle.
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    LHNode* parent = addTo(scene, "parent");
    parent->setScaleX(GetParam().parentScaleX);
    parent->setRotation(GetParam().parentRotation);
    LHNode* node = addTo(parent, "node");
    const float world = LHNodeTransform::convertToWorldAngle(node, GetParam().angle);
    EXPECT_NEAR(world, GetParam().world, 1e-3);
    // Compared on the circle, because the angle may come back a full turn away from the one put
    // in: 270 and -90 are the same direction.
    EXPECT_LT(angleGap(LHNodeTransform::convertToNodeAngle(node, world), GetParam().angle), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Chains, WorldAngle,
                         ::testing::Values(WorldAngleCase{"PlainParent", 1, 0, 90, 90},
                                           WorldAngleCase{"NegativeAngleWraps", 1, 0, -90, 270},
                                           WorldAngleCase{"MirroredParent", -1, 0, 0, 180},
                                           WorldAngleCase{"RotatedParent", 1, 30, 10, 40}),
                         namedBy(&WorldAngleCase::name));

TEST_F(LHNodeTransformTest, UnitForGlobalPositionIsMeasuredFromTheCentre)
{
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    LHNode* node = addTo(scene, "node");
    node->setContentSize({100, 50});
    node->setPosition(eng::Vec2(200, 300));
    // Node space (0, 0) answers (0.5, 0.5): the unit is the node-space point over the content
    // size, plus one half.
    const eng::Vec2 origin = node->convertToWorldSpace(eng::Vec2());
    EXPECT_EQ(LHNodeTransform::unitForGlobalPosition(node, origin), eng::Vec2(0.5f, 0.5f));
    // Half the size away on both axes: 50 / 100 + 0.5 = 1 and 25 / 50 + 0.5 = 1.
    const eng::Vec2 corner = node->convertToWorldSpace(eng::Vec2(50, 25));
    EXPECT_EQ(LHNodeTransform::unitForGlobalPosition(node, corner), eng::Vec2(1.0f, 1.0f));
}

} // namespace
