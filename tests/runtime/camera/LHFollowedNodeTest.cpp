/*
 * Follows one node through an LHFollowedNode and checks that it reads as that node while it stands
 * in the scene and as null from the moment it has left. Each case crosses one way of naming the
 * node with one way of losing it, so four kinds and three ways give twelve runs. A run puts the
 * node below "box", asks for it before and after a frame, takes it out, then asks again at once
 * and two frames later.
 */
#include "runtime/camera/LHFollowedNode.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "runtime/physics/LHGameWorldNode.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/PlistValue.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/WaterKeys.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using sw::NodeRecord;

// What a camera or a parallax follows: a node of the scene file named by its id in the
// follower's record (no `make`), or a node a program makes and hands over.
struct FollowedKind {
    const char* name;
    std::function<eng::Node*()> make;
};

// How the followed node leaves the scene.
enum class Leaving { RemovedFromItsParent, ItsParentRemoved, Destroyed };
// Indexed by the value of Leaving, both in PrintTo and in the case names, so the order must follow
// the enumerators.
const char* const kLeavingNames[] = {"RemovedFromItsParent", "ItsParentRemoved", "Destroyed"};

// GoogleTest finds PrintTo by the argument's namespace, so it has to stand beside the type;
// without it a failing case would print as raw bytes.
void PrintTo(const FollowedKind& kind, std::ostream* out)
{
    *out << kind.name;
}

void PrintTo(Leaving leaving, std::ostream* out)
{
    *out << kLeavingNames[static_cast<int>(leaving)];
}

const FollowedKind kKinds[] = {
    {"ASceneFileNodeNamedByItsId", nullptr},
    {"APlainEngineNode", [] { return eng::Node::create(); }},
    {"AnEngineSprite", []() -> eng::Node* { return eng::Sprite::create(); }},
    {"ALabel", []() -> eng::Node* { return eng::Label::createWithTTF("followed", "missing-font.ttf", 20); }},
};

class LHFollowedNodeTest : public SceneTestFixture,
                           public ::testing::WithParamInterface<std::tuple<FollowedKind, Leaving>> {
protected:
    // A game world holding "box", which holds the scene-file node "target".
    LHScene* start()
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, ""});
        file.child(NodeRecord::gameWorld().child(
            NodeRecord::node("box")
                .uuid("box-id")
                .at({300, 400})
                .child(NodeRecord::node("target").uuid("target-id").offsetFromParent({10, 10}))));
        scene_ = loadAndRun(file);
        return scene_;
    }

    LHScene* scene_ = nullptr;
};

// A plain pointer would read a freed node here (the sanitizer build catches it).
TEST_P(LHFollowedNodeTest, ReadsTheNodeWhileItStandsInTheSceneAndNoneOnceItHasLeft)
{
    const auto& [kind, leaving] = GetParam();
    ASSERT_NE(start(), nullptr);
    eng::Node* owner = scene_->getGameWorldNode();
    eng::Node* box = scene_->getChildNodeWithName("box");
    ASSERT_NE(box, nullptr);
    LHFollowedNode followed;
    eng::Node* node = nullptr;
    if (kind.make) {
        node = kind.make();
        ASSERT_NE(node, nullptr);
        // Under "box", as the scene-file target is, so that removing the box takes away either
        // kind of node.
        box->addChild(node);
        followed.follow(node);
    } else {
        // The follower gets the id alone; the test finds the node by its name, so the two lookups
        // check each other.
        followed.loadFromDictionary(
            parse(sw::PlistValue::dict().set(sw::camerakey::kFollowedNodeUUID, "target-id")));
        node = scene_->getChildNodeWithName("target");
        ASSERT_NE(node, nullptr);
    }
    EXPECT_EQ(followed.get(owner), node);
    tick();
    EXPECT_EQ(followed.get(owner), node);

    // Holds what is removed, so the null read below comes from leaving the scene and not from the
    // node's end. It stays empty for Destroyed.
    eng::RefPtr<eng::Node> kept;
    switch (leaving) {
    case Leaving::RemovedFromItsParent:
        kept = node;
        node->removeFromParent();
        break;
    case Leaving::ItsParentRemoved:
        // The box in turn holds its child, so the followed node lives on with its parent
        // unchanged.
        kept = box;
        box->removeFromParent();
        break;
    case Leaving::Destroyed:
        node->removeFromParent();
        // Drops the references the pool still owes, so the node is freed here and not at the end
        // of some later frame.
        eng::AutoreleasePool::current().drain();
        break;
    }
    EXPECT_EQ(followed.get(owner), nullptr);
    // Later frames must not bring the node back, whether it was named by id or handed over.
    tick(2);
    EXPECT_EQ(followed.get(owner), nullptr);
}

std::string followedName(const testing::TestParamInfo<std::tuple<FollowedKind, Leaving>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" +
           kLeavingNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Nodes, LHFollowedNodeTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(Leaving::RemovedFromItsParent,
                                                              Leaving::ItsParentRemoved, Leaving::Destroyed)),
                         followedName);

} // namespace
