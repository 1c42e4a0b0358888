#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using sw::NodeRecord;

struct LayerCase {
    const char* name;
    NodeRecord (*layer)();
};

class LayerPositionTest : public SceneTestFixture, public ::testing::WithParamInterface<LayerCase> {};

// Only the scene's own layer of a kind (the first in the tree) places its children in design
// points plus the design offset; the children of a second one are nested nodes.
TEST_P(LayerPositionTest, ChildrenOfASecondLayerOfAKindAreNested)
{
    setFrameSize(1536, 2304); // design 768 x 1024 fitted into 768 x 1152: offset (0, 64)
    sw::SceneFile file;
    file.aspect(sw::SceneFile::Aspect::Fit).device({{1536, 2304}, 2.0, ""});
    file.child(GetParam().layer().name("first").child(NodeRecord::node("a").unitPosition({0.5, 0.25})));
    file.child(GetParam().layer().name("second").child(NodeRecord::node("b").unitPosition({0.5, 0.25})));
    LHScene* scene = load(file);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("a")->getPosition(), eng::Vec2(384, 832));
    eng::Node* b = scene->getChildNodeWithName("b");
    const eng::Size p = b->getParent()->getContentSize();
    EXPECT_EQ(b->getPosition(), eng::Vec2(384 + p.width * 0.5f, (p.height - 256) - p.height * 0.5f));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayerPositionTest,
                         ::testing::Values(LayerCase{"GameWorld", &NodeRecord::gameWorld},
                                           LayerCase{"UI", &NodeRecord::ui},
                                           LayerCase{"BackUI", &NodeRecord::backUi}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
