#include "runtime/nodes/LHNodeProtocol.h"

#include "engine/data/PlistArray.h"
#include "engine/data/PlistText.h"
#include "engine/scene/Node.h"
#include "runtime/nodes/LHNode.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A protocol node of a kind of its own, to search for by type.
class Marker : public eng::Node, public LHNodeProtocol {
public:
    static Marker* create(const std::string& name)
    {
        auto* m = new Marker();
        m->init();
        m->setName(name);
        return eng::autoreleased(m);
    }
};

LHNode* add(eng::Node* parent, const std::string& name, std::vector<std::string> tags = {})
{
    LHNode* node = LHNode::createWithName(name);
    eng::PlistArray* list = eng::PlistArray::create();
    for (const std::string& tag : tags)
        list->add(eng::PlistText::create(tag));
    node->setTags(list);
    node->setUuid("id-" + name);
    parent->addChild(node);
    return node;
}

std::vector<std::string> namesOf(const std::vector<eng::Node*>& nodes)
{
    std::vector<std::string> names;
    for (const eng::Node* n : nodes)
        names.push_back(n->getName());
    return names;
}

class LHNodeProtocolTest : public SceneTestFixture {
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        root_node = LHNode::createWithName("root");
        root_node->retain();
    }
    void TearDown() override
    {
        root_node->release();
        SceneTestFixture::TearDown();
    }
    LHNode* root_node = nullptr;
};

TEST_F(LHNodeProtocolTest, NameSearchSkipsSubtreesOfPlainEngineNodes)
{
    eng::Node* plain = eng::Node::create();
    root_node->addChild(plain);
    add(plain, "Ball");
    EXPECT_EQ(root_node->getChildNodeWithName("Ball"), nullptr);
}

TEST_F(LHNodeProtocolTest, NameSearchIsPreOrderAndNeverMatchesItself)
{
    LHNode* first = add(root_node, "first");
    LHNode* grandchild = add(first, "twin");
    add(root_node, "twin");
    EXPECT_EQ(root_node->getChildNodeWithName("twin"), grandchild);
    EXPECT_EQ(root_node->getChildNodeWithName("root"), nullptr);
    EXPECT_EQ(root_node->getChildNodeWithName("Twin"), nullptr);
    EXPECT_EQ(first->getChildNodeWithName("first"), nullptr);
}

TEST_F(LHNodeProtocolTest, UuidSearchWalksLikeTheNameSearch)
{
    LHNode* first = add(root_node, "first");
    LHNode* deep = add(first, "deep");
    EXPECT_EQ(root_node->getChildNodeWithUUID("id-deep"), deep);
    EXPECT_EQ(root_node->getChildNodeWithUUID("id-none"), nullptr);
}

struct TagCase {
    const char* title;
    std::vector<std::string> searched;
    bool any;
    std::vector<std::string> found;
};

class TagSearch : public LHNodeProtocolTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagSearch, ListsMatchingDescendantsInPreOrder)
{
    LHNode* rgb = add(root_node, "rgb", {"red", "blue", "green"});
    add(rgb, "redOnly", {"red"});
    add(root_node, "twiceRed", {"red", "red"});
    add(root_node, "none");
    EXPECT_EQ(namesOf(root_node->getChildrenWithTags(GetParam().searched, GetParam().any)), GetParam().found)
        << GetParam().title;
}

// With `any` false a node needs every searched tag: duplicates of one tag do not stand in for another.
INSTANTIATE_TEST_SUITE_P(
    Tags, TagSearch,
    ::testing::Values(TagCase{"any red", {"red"}, true, {"rgb", "redOnly", "twiceRed"}},
                      TagCase{"all red and blue", {"red", "blue"}, false, {"rgb"}},
                      TagCase{"all red twice", {"red", "red"}, false, {"rgb", "redOnly", "twiceRed"}},
                      TagCase{"any of none", {}, true, {}}, TagCase{"all of none", {}, false, {}},
                      TagCase{"any unknown", {"pink"}, true, {}}),
    namedBy(&TagCase::title));

TEST_F(LHNodeProtocolTest, TypeSearchIsPreOrderAndTestsPlainChildrenWithoutDescending)
{
    LHNode* holder = add(root_node, "holder");
    LHNode* middle = add(holder, "middle");
    middle->addChild(Marker::create("nested"));
    root_node->addChild(Marker::create("second"));
    eng::Node* plain = eng::Node::create();
    root_node->addChild(plain);
    plain->addChild(Marker::create("hidden"));

    std::vector<eng::Node*> markers;
    for (Marker* m : root_node->getChildrenOfType<Marker>())
        markers.push_back(m);
    EXPECT_EQ(namesOf(markers), (std::vector<std::string>{"nested", "second"}));
    EXPECT_EQ(root_node->getChildrenOfType<eng::Node>().size(), 5u);
}

TEST_F(LHNodeProtocolTest, WorldDirtyMarksTheSubtreeOnly)
{
    LHNode* world = add(root_node, "world");
    LHNode* child = add(world, "child");
    LHNode* grandchild = add(child, "grandchild");
    LHNode* outside = add(root_node, "outside");
    world->markAsB2WorldDirty();
    EXPECT_TRUE(world->isB2WorldDirty());
    EXPECT_TRUE(child->isB2WorldDirty());
    EXPECT_TRUE(grandchild->isB2WorldDirty());
    EXPECT_FALSE(outside->isB2WorldDirty());
    EXPECT_FALSE(root_node->isB2WorldDirty());
}

TEST_F(LHNodeProtocolTest, TagsAndCrossCasts)
{
    LHNode* node = add(root_node, "n", {"a", "b"});
    EXPECT_TRUE(node->containsTag("a"));
    EXPECT_FALSE(node->containsTag("A"));
    EXPECT_EQ(node->getTags(), (std::vector<std::string>{"a", "b"}));
    node->setTags(LHArray());
    EXPECT_TRUE(node->getTags().empty());
    EXPECT_EQ(LHNodeProtocol::LHGetNode(LHNodeProtocol::LHGetNodeProtocol(node)), node);
    EXPECT_EQ(LHNodeProtocol::LHGetNodeProtocol(eng::Node::create()), nullptr);
    EXPECT_EQ(LHNodeProtocol::LHGetNodeProtocol(nullptr), nullptr);
    EXPECT_EQ(LHNodeProtocol::LHGetNode(nullptr), nullptr);
    EXPECT_TRUE(node->isNode());
    EXPECT_FALSE(node->isSprite());
    EXPECT_EQ(node->getUserProperty(), nullptr);
    EXPECT_TRUE(node->lateLoading());
}

} // namespace
