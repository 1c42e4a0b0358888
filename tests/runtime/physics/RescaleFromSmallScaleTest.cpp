#include "runtime/physics/LHGameWorldNode.h"
#include "tests/runtime/physics/GeometryNode.h"
#include "tests/runtime/physics/PhysicsSceneTest.h"
#include "tests/support/CaseName.h"
#include "tools/scenewriter/NodeRecord.h"

#include <gtest/gtest.h>

// A body built at a small but non-zero world scale (an animation growing a node from almost
// nothing) must grow with its node: only a previous scale of exactly 0 cannot be divided by.
namespace {

// The x scale the body is built at; the node then goes to scale (1, 2).
class RescaleFromSmallScale : public PhysicsSceneTest, public ::testing::WithParamInterface<float> {};

TEST_P(RescaleFromSmallScale, theBodyFollowsTheNodeBackToFullSize)
{
    start(tinyWorld().child(sw::NodeRecord::gameWorld()));
    GeometryNode* path = GeometryNode::create(gameWorld(), {0, 0});
    path->line = {{32, 32}, {32, 96}};
    path->setScale(GetParam(), 1.0f);
    path->buildBody(3, scene_);
    ASSERT_NE(path->getBox2dBody()->GetFixtureList(), nullptr);
    log_.clear();

    path->setScale(1.0f, 2.0f);

    EXPECT_FALSE(log_.contains("WARNING - SCALE X value CANNOT BE 0 - BODY WILL NOT GET SCALED."));
    for (b2Fixture* f = path->getBox2dBody()->GetFixtureList(); f; f = f->GetNext()) {
        const auto* chain = static_cast<const b2ChainShape*>(f->GetShape());
        for (int i = 0; i < chain->m_count; ++i) {
            EXPECT_FLOAT_EQ(chain->m_vertices[i].x, 1.0f);
            EXPECT_TRUE(chain->m_vertices[i].y == 2.0f || chain->m_vertices[i].y == 6.0f)
                << chain->m_vertices[i].y;
        }
    }
    EXPECT_EQ(path->getPreviousScale(), eng::Vec2(1.0f, 2.0f));
}

INSTANTIATE_TEST_SUITE_P(BuiltBelowTheWarningThreshold, RescaleFromSmallScale,
                         ::testing::Values(0.005f, -0.005f, 0.009f),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
