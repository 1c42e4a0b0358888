/*
 * Checks that a node and its Box2D body stay in step in both directions. Moving, turning or
 * scaling a parent has to reach the bodies below it at once, while a pose set on a body reaches
 * its node when that node is visited. Scenes are described with scene-writer records and started
 * through the physics fixture, and the node tree is then compared with the body. Points become
 * metres at 32 to 1, and node degrees carry the opposite sign of body radians.
 */
#include "runtime/nodes/LHNode.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Mat4.h"
#include "engine/core/RefPtr.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"

#include <box2d/box2d.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

// Half extents of a box fixture, metres.
b2Vec2 halfExtents(b2Body* body)
{
    // The cast is unchecked, so the body's first fixture must be a polygon. The largest absolute
    // coordinate is the half extent when the box is centred on the body: 20 points wide gives
    // vertices at 10 / 32 = 0.3125 m either side.
    const auto* box = static_cast<const b2PolygonShape*>(body->GetFixtureList()->GetShape());
    b2Vec2 extent(0, 0);
    for (int i = 0; i < box->m_count; ++i) {
        extent.x = std::max(extent.x, std::fabs(box->m_vertices[i].x));
        extent.y = std::max(extent.y, std::fabs(box->m_vertices[i].y));
    }
    return extent;
}

// Moved, it takes `victim` out of their common parent.
class SiblingRemover : public eng::Node {
public:
    using eng::Node::setPosition;
    // Overriding one overload hides the others, hence the using-declaration above.
    void setPosition(const eng::Vec2& position) override
    {
        eng::Node::setPosition(position);
        // This runs while the parent is still going through its children. Clearing the pointer
        // afterwards keeps a second move from touching a node that may be gone.
        if (victim) victim->removeFromParent();
        victim = nullptr;
    }
    eng::Node* victim = nullptr;
};

// Counts the moves it gets and says when it is gone.
class MoveCounter : public eng::Node {
public:
    using eng::Node::setPosition;
    // Both pointers are written through without a check, so they must be set before the first move
    // and their targets must outlive the node.
    ~MoveCounter() override { *destroyed = true; }
    void setPosition(const eng::Vec2& position) override
    {
        eng::Node::setPosition(position);
        ++*moves;
    }
    int* moves = nullptr;
    bool* destroyed = nullptr;
};

class LHNodeTest : public PhysicsSceneTest {
protected:
    // A plain parent at (100, 100) holding a 20 x 20 dynamic box 50 points right of its centre.
    void startWithParentAndBox(BodyRecord::Type type = BodyRecord::Type::Dynamic)
    {
        sw::SceneFile file = tinyWorld();
        // The gravity scale of 0 keeps the world's gravity from moving the box, so a changed pose
        // comes from the call under test.
        file.child(NodeRecord::gameWorld().child(
            NodeRecord::node("parent")
                .at({100, 100})
                .child(
                    NodeRecord::node("box").size({20, 20}).anchor(0.5, 0.5).offsetFromParent({50, 0}).physics(
                        BodyRecord(type, BodyRecord::Shape::Rectangle).gravityScale(0)))));
        start(file);
    }
    eng::Vec2 worldPositionOf(eng::Node* n) const
    {
        // A position is given in the parent's space, so the parent converts it; the node must have
        // one.
        return n->getParent()->convertToWorldSpace(n->getPosition());
    }
};

TEST_F(LHNodeTest, CreatedByNameItIsDetachedAndBare)
{
    LHNode* node = LHNode::createWithName("x");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "x");
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getBox2dBody(), nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_TRUE(node->isNode());
}

TEST_F(LHNodeTest, MovingAParentMovesTheBodiesOfItsChildrenAtOnce)
{
    startWithParentAndBox();
    eng::Node* parent = node("parent");
    eng::Node* box = node("box");
    ASSERT_NE(box, nullptr);
    parent->setPosition(eng::Vec2(300, 400));
    // No tick runs between the move and this read. The expected point comes from the node tree
    // after the move, so it is the agreement of the two that is tested.
    const b2Vec2 p = body("box")->GetPosition();
    const eng::Vec2 expected = worldPositionOf(box);
    EXPECT_NEAR(p.x * 32, expected.x, 1e-3);
    EXPECT_NEAR(p.y * 32, expected.y, 1e-3);
    // Box2D does not simulate a sleeping body, so a moved one has to be awake to react to its new
    // place.
    EXPECT_TRUE(body("box")->IsAwake());
}

TEST_F(LHNodeTest, AChildThatRemovesItsSiblingWhileTheParentMovesLeavesTheMoveSafe)
{
    // Held here because the pool is drained below, before the parent is used again.
    const eng::RefPtr<LHNode> parent(LHNode::createWithName("parent"));
    auto* remover = eng::createWith<SiblingRemover>();
    auto* sibling = eng::createWith<MoveCounter>();
    bool siblingDestroyed = false;
    int siblingMoves = 0;
    sibling->destroyed = &siblingDestroyed;
    sibling->moves = &siblingMoves;
    parent->addChild(remover);
    parent->addChild(sibling);
    remover->victim = sibling;
    // Once the pool has let go, the parent's child list is what keeps the sibling alive, so taking
    // it out can destroy it in the middle of the move.
    eng::AutoreleasePool::current().drain();

    // The remover was added first, so its turn comes before the sibling's.
    parent->setPosition(eng::Vec2(10, 20));

    EXPECT_EQ(siblingMoves, 0) << "a child taken out during the move is not moved";
    EXPECT_TRUE(siblingDestroyed) << "kept only for the length of the move";
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(LHNodeTest, RotatingAParentTurnsTheBodiesOfItsChildren)
{
    startWithParentAndBox();
    node("parent")->setRotation(30.0f);
    // 30 degrees are 0.5235988 radians; the sign changes because nodes and bodies turn in opposite
    // senses.
    EXPECT_NEAR(body("box")->GetAngle(), -0.5235988f, 1e-5);
}

TEST_F(LHNodeTest, TheTwoValueScaleRescalesDescendantBodiesOnBothAxes)
{
    startWithParentAndBox();
    const b2Vec2 before = halfExtents(body("box"));
    EXPECT_NEAR(before.x, 10 / 32.0f, 1e-5);
    // The scale is set on the parent, yet the box's fixture has to follow: 0.3125 m becomes 0.625
    // m across and 0.9375 m up.
    node("parent")->setScale(2.0f, 3.0f);
    const b2Vec2 after = halfExtents(body("box"));
    EXPECT_NEAR(after.x, 20 / 32.0f, 1e-5);
    EXPECT_NEAR(after.y, 30 / 32.0f, 1e-5);
}

TEST_F(LHNodeTest, TheOneValueScaleLeavesTheFixturesAsTheyWere)
{
    startWithParentAndBox();
    // The node reports the new scale while its fixture stays at 10 / 32 m, unlike with the
    // two-value overload above.
    node("box")->setScale(2.0f);
    EXPECT_FLOAT_EQ(node("box")->getScaleX(), 2.0f);
    const b2Vec2 after = halfExtents(body("box"));
    EXPECT_NEAR(after.x, 10 / 32.0f, 1e-5);
    EXPECT_NEAR(after.y, 10 / 32.0f, 1e-5);
}

TEST_F(LHNodeTest, AVisitWithoutRendererStillCopiesTheBodyPose)
{
    startWithParentAndBox();
    b2Body* b = body("box");
    eng::Node* box = node("box");
    const eng::Vec2 before = box->getPosition();
    // One metre to the right is 32 points. The node keeps its old position until it is visited.
    b->SetTransform(b->GetPosition() + b2Vec2(1, 0), 0.5f);
    EXPECT_EQ(box->getPosition(), before);
    box->visit(nullptr, eng::Mat4::identity(), false);
    EXPECT_NEAR(box->getPosition().x, before.x + 32, 1e-3);
    EXPECT_NEAR(box->getPosition().y, before.y, 1e-3);
    // Half a radian on the body reads as about -28.65 degrees on the node.
    EXPECT_NEAR(box->getRotation(), -0.5f * 57.29578f, 1e-3);
}

struct AnchorCase {
    const char* title;
    // As written in the scene file, where y = 1 is the bottom edge.
    double ax, ay;
    // The anchor's distance from the centre: for the bottom left of a 40 x 20 node it is (0 - 0.5)
    // * 40 = -20 and -10.
    eng::Vec2 shift; // of the node at the first body-to-node sync
};

class AnchorSync : public LHNodeTest, public ::testing::WithParamInterface<AnchorCase> {};

// The body stands for the content's centre; an anchor elsewhere makes the node jump once.
TEST_P(AnchorSync, CentredAnchorsKeepTheirPlace)
{
    sw::SceneFile file = tinyWorld();
    file.child(NodeRecord::gameWorld().child(NodeRecord::node("box")
                                                 .at({200, 200})
                                                 .size({40, 20})
                                                 .anchor(GetParam().ax, GetParam().ay)
                                                 .physics(BodyRecord::fixed(BodyRecord::Shape::Rectangle))));
    start(file);
    eng::Node* box = node("box");
    const eng::Vec2 before = box->getPosition();
    // The body is fixed, so the difference after this tick is the jump from the sync and not a
    // fall.
    tick();
    EXPECT_NEAR(box->getPosition().x - before.x, GetParam().shift.x, 1e-3) << GetParam().title;
    EXPECT_NEAR(box->getPosition().y - before.y, GetParam().shift.y, 1e-3) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Anchors, AnchorSync,
                         ::testing::Values(AnchorCase{"centre", 0.5, 0.5, {0, 0}},
                                           AnchorCase{"bottom left", 0.0, 1.0, {-20, -10}},
                                           AnchorCase{"top right", 1.0, 0.0, {20, 10}}),
                         namedBy(&AnchorCase::title));

} // namespace
