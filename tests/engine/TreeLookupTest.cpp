#include "engine/scene/TreeLookup.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/SceneFixture.h"
#include "tests/support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using eng::Node;
using eng::RefPtr;

// root -> middle -> leaf, and a node of another tree.
struct Tree {
    Tree()
    {
        root->addChild(middle);
        middle->addChild(leaf);
    }
    RefPtr<Node> root = Node::create();
    RefPtr<Node> middle = Node::create();
    RefPtr<Node> leaf = Node::create();
    RefPtr<Node> elsewhere = Node::create();
};

// The lookup under test holds the top of the leaf's tree and counts its walks.
class TreeLookupTest : public SceneFixture {
protected:
    Node* topOfLeaf()
    {
        return held.get([this] {
            ++walks;
            Node* n = tree.leaf;
            while (n->getParent())
                n = n->getParent();
            return n;
        });
    }

    Tree tree;
    eng::TreeLookup<Node*> held;
    int walks = 0;
};

TEST_F(TreeLookupTest, IsFoundOnceWhileTheGraphStandsStill)
{
    EXPECT_EQ(topOfLeaf(), tree.root.get());
    EXPECT_EQ(topOfLeaf(), tree.root.get());
    EXPECT_EQ(walks, 1);
}

struct TreeChange {
    const char* name;
    std::function<void(Tree&)> act;
    // Whether the node graph changed (a parent gained or lost, a rename), so that the lookup walks
    // again.
    bool graphChanges;
    // The top of the leaf's tree afterwards.
    RefPtr<Node> Tree::*top;
};

class TreeChanges : public TreeLookupTest, public ::testing::WithParamInterface<TreeChange> {};

TEST_P(TreeChanges, AreSeenExactlyWhenTheGraphChanges)
{
    const TreeChange& c = GetParam();
    topOfLeaf();
    c.act(tree);
    EXPECT_EQ(topOfLeaf(), (tree.*c.top).get());
    EXPECT_EQ(walks, c.graphChanges ? 2 : 1);
    topOfLeaf();
    EXPECT_EQ(walks, c.graphChanges ? 2 : 1) << "held again after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TreeChanges,
    ::testing::Values(
        TreeChange{"moved rotated and scaled",
                   [](Tree& t) {
                       t.middle->setPosition(10, 20);
                       t.middle->setRotation(30);
                       t.middle->setScale(2);
                   },
                   false, &Tree::root},
        TreeChange{"given another z order", [](Tree& t) { t.middle->setLocalZOrder(5); }, false, &Tree::root},
        // A walk may read names: a rename counts.
        TreeChange{"renamed", [](Tree& t) { t.leaf->setName("renamed"); }, true, &Tree::root},
        TreeChange{"a child refused for having a parent", [](Tree& t) { t.root->addChild(t.middle); }, false,
                   &Tree::root},
        // A change anywhere counts, even in another tree.
        TreeChange{"a child added to another tree", [](Tree& t) { t.elsewhere->addChild(Node::create()); },
                   true, &Tree::root},
        TreeChange{"the middle removed", [](Tree& t) { t.root->removeChild(t.middle); }, true, &Tree::middle},
        TreeChange{"the leaf taken out", [](Tree& t) { t.leaf->removeFromParent(); }, true, &Tree::leaf},
        TreeChange{"every child of the middle removed", [](Tree& t) { t.middle->removeAllChildren(); }, true,
                   &Tree::leaf},
        TreeChange{"the leaf moved to another tree",
                   [](Tree& t) {
                       t.leaf->removeFromParent();
                       t.elsewhere->addChild(t.leaf);
                   },
                   true, &Tree::elsewhere}),
    namedBy(&TreeChange::name));

// Its children lose their parent without being removed one by one.
TEST_F(TreeLookupTest, IsFoundAgainWhenTheParentIsDestroyed)
{
    tree.root->removeChild(tree.middle);
    EXPECT_EQ(topOfLeaf(), tree.middle.get());
    tree.middle.reset();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(topOfLeaf(), tree.leaf.get());
    EXPECT_EQ(walks, 2);
}

TEST_F(TreeLookupTest, TheSceneAtTheRootIsKnownWithoutACast)
{
    const RefPtr<eng::Scene> scene = eng::Scene::create();
    scene->addChild(tree.root);
    EXPECT_EQ(tree.leaf->getScene(), scene.get());
    EXPECT_EQ(scene->getScene(), scene.get());
    EXPECT_EQ(tree.elsewhere->getScene(), nullptr);
    EXPECT_EQ(tree.root->asScene(), nullptr);
}

} // namespace
