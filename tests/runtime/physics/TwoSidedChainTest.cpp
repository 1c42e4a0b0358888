#include "runtime/physics/LHGameWorldNode.h"
#include "tests/runtime/physics/GeometryNode.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tools/scenewriter/NodeRecord.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Box2D 2.4 chains collide from one side; the bezier lines and shape outlines of a scene file
// must stop bodies from both sides, as they did before.
namespace {

using sw::BodyRecord;
using sw::NodeRecord;

struct ChainSideCase {
    const char* label;
    bool closed;
    sw::Point ballAt;
    double gravityScale; // -1 falls upward
    bool staysAbove;     // of the chain segment it meets
    float segmentY;
};

class TwoSidedChains : public PhysicsSceneTest, public ::testing::WithParamInterface<ChainSideCase> {
protected:
    // Drops the ball on the chain and lets it settle for two seconds.
    void settle(const ChainSideCase& c)
    {
        start(tinyWorld().child(NodeRecord::gameWorld().child(
            NodeRecord::node("ball").size({32, 32}).anchor(0.5, 0.5).at(c.ballAt).physics(
                BodyRecord::dynamic(BodyRecord::Shape::Circle).gravityScale(c.gravityScale)))));
        path_ = GeometryNode::create(gameWorld(), {0, 0});
        if (c.closed) {
            path_->line = {{200, 200}, {600, 200}, {600, 600}, {200, 600}};
            path_->closed = true;
        } else {
            path_->line = {{200, 300}, {400, 300}, {600, 300}};
        }
        path_->buildBody(3, scene_);

        tick(120);

        const float y = node("ball")->getPositionY();
        if (c.staysAbove) {
            EXPECT_GT(y, c.segmentY) << c.label;
            EXPECT_NEAR(y, c.segmentY + 16.0f, 2.0f) << c.label << ": resting on the chain";
        } else {
            EXPECT_LT(y, c.segmentY) << c.label;
            EXPECT_NEAR(y, c.segmentY - 16.0f, 2.0f) << c.label << ": resting under the chain";
        }
    }

    GeometryNode* path_ = nullptr;
};

TEST_P(TwoSidedChains, stopABallFromEitherSide)
{
    settle(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TwoSidedChains,
    ::testing::Values(
        ChainSideCase{"open line, falling from above", false, {400, 400}, 1.0, true, 300},
        ChainSideCase{"open line, rising from below", false, {400, 200}, -1.0, false, 300},
        ChainSideCase{"outline, falling inside onto the bottom", true, {400, 300}, 1.0, true, 200},
        ChainSideCase{"outline, falling outside onto the top", true, {400, 700}, 1.0, true, 600},
        ChainSideCase{"outline, rising outside to the bottom", true, {400, 100}, -1.0, false, 200},
        ChainSideCase{"outline, rising inside to the top", true, {400, 500}, -1.0, false, 600}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

class TwoSidedChainContacts : public TwoSidedChains {};

// Each side is a chain of its own: were both to touch the ball, every record would come twice
// and a rule that pushes once per delivered contact would push twice. The balls rest in the
// middle of a segment, where one segment alone touches them.
TEST_P(TwoSidedChainContacts, giveARestingBallOneRecordPerSubStep)
{
    settle(GetParam());
    scene_->begins.clear();
    scene_->ends.clear();

    tick(1);

    ASSERT_EQ(scene_->begins.size(), 2u) << GetParam().label;
    for (const LHContactInfo& r : scene_->begins) {
        EXPECT_TRUE(names(r, node("ball"), path_)) << GetParam().label;
        EXPECT_GT(r.impulse, 0.0f) << GetParam().label;
    }
    EXPECT_TRUE(scene_->ends.empty()) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TwoSidedChainContacts,
    ::testing::Values(
        ChainSideCase{"open line, falling from above", false, {300, 400}, 1.0, true, 300},
        ChainSideCase{"open line, rising from below", false, {500, 200}, -1.0, false, 300},
        ChainSideCase{"outline, falling inside onto the bottom", true, {400, 300}, 1.0, true, 200},
        ChainSideCase{"outline, falling outside onto the top", true, {400, 700}, 1.0, true, 600}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(PhysicsSceneTest, anOpenChainEndIsARoundedCapABallCannotSlipThrough)
{
    start(tinyWorld().child(
        NodeRecord::gameWorld().child(NodeRecord::node("ball")
                                          .size({32, 32})
                                          .anchor(0.5, 0.5)
                                          .at({600, 400})
                                          .physics(BodyRecord::dynamic(BodyRecord::Shape::Circle)))));
    GeometryNode* path = GeometryNode::create(gameWorld(), {0, 0});
    path->line = {{200, 300}, {600, 300}};
    path->buildBody(3, scene_);

    tick(20);

    EXPECT_GT(node("ball")->getPositionY(), 300.0f) << "caught on the end point";
}

} // namespace
