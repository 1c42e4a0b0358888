/*
 * Plays one and the same rotation animation on a plain node, a sprite, a shape, a bezier and an
 * asset instance. Each row builds a bare record, and the shared test adds the uuid, the position
 * and the animation before loading it. The test then advances time, compares the angle, switches
 * the animation off and checks that the angle stays.
 */
#include "engine/scene/Node.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/animation/LHNodeAnimationProtocol.h"
#include "tests/runtime/support/AnimationFixture.h"
#include "tools/scenewriter/AnimationKeys.h"
#include "tools/scenewriter/AnimationRecord.h"
#include "tools/scenewriter/AssetFile.h"
#include "tools/scenewriter/BezierRecord.h"
#include "tools/scenewriter/ShapeRecord.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::AnimationRecord;
using sw::KeyFrameRecord;
using sw::NodeRecord;
using sw::PropertyRecord;

// The record comes from a function, so it is built when the test runs. Key frames are filed under
// "it", so the uuid must keep that text.
struct KindCase {
    const char* name;
    std::function<NodeRecord()> record; // a node named and uuid'd "it"
};

class AnimatedKindsTest : public AnimationFixture, public ::testing::WithParamInterface<KindCase> {
protected:
    // The base set-up runs first, before root_ is used. The image serves the sprite row and the
    // crate file serves the asset row; they are written for the other rows too.
    void SetUp() override
    {
        AnimationFixture::SetUp();
        writePng("images/ball.png", 20, 20);
        sw::AssetFile()
            .child(NodeRecord::node("inside").uuid("inside"))
            .write((root_ / "LH2-Published/crate.plist").string());
    }
};

// Every kind built so far carries the animation mix-in and advances in its own visit.
TEST_P(AnimatedKindsTest, TheKindLoadsItsAnimationsAndPlaysThem)
{
    const PropertyRecord turn = PropertyRecord(sw::propertytype::kRotation)
                                    .frame(KeyFrameRecord(0).rotation("it", 0))
                                    .frame(KeyFrameRecord(4).rotation("it", 90));
    NodeRecord record = GetParam().record();
    record.uuid("it").at({200, 200}).animation(AnimationRecord("turn", 4, 4).property(turn).active());
    AnimationScene* scene = loadWorld({record});
    ASSERT_NE(scene, nullptr);
    eng::Node* node = scene->getChildNodeWithName("it");
    ASSERT_NE(node, nullptr);
    // The animation interface is a separate base of the node classes, so it is reached by a cast
    // across from eng::Node.
    auto* animated = dynamic_cast<LHNodeAnimationProtocol*>(node);
    ASSERT_NE(animated, nullptr);
    ASSERT_NE(animated->getAnimationWithName("turn"), nullptr);
    // Two steps of 0.25 s reach 0.5 s, which is frame 2 of 4, so the node stands halfway between 0
    // and 90 degrees.
    step(0.25f, 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
    animated->getAnimationWithName("turn")->setActive(false);
    // Had the animation gone on, this step would reach frame 3 and 67.5 degrees.
    step(0.25f);
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AnimatedKindsTest,
    ::testing::Values(KindCase{"Node", [] { return NodeRecord::node("it"); }},
                      KindCase{"Sprite", [] { return NodeRecord::sprite("it", "images", "ball.png"); }},
                      KindCase{
                          "Shape",
                          [] {
                              sw::ShapeRecord shape("it");
                              shape.triangles({{{-10, -10}, {0, 0}}, {{10, -10}, {1, 0}}, {{0, 10}, {0, 1}}});
                              return shape.node();
                          }},
                      KindCase{"Bezier",
                               [] {
                                   sw::BezierRecord bezier("it");
                                   bezier.point({{0, 0}}).point({{40, 0}});
                                   return bezier.node();
                               }},
                      KindCase{"Asset", [] { return sw::AssetFile::instance("it", "crate"); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
