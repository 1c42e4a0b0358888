/*
 * Tests the searches a protocol node offers over the nodes below it, by name, uuid, tag and type,
 * together with the dirty mark and the casts between node and protocol. The searches go depth
 * first with a parent before its children, and those by name, uuid and type do not descend into a
 * plain engine node, so what hangs below one stays hidden. The fixture keeps one root alive and
 * add() hangs named nodes with known ids below it. The uuid cases also change the tree before
 * searching, because an answer must follow such changes.
 */
#include "runtime/nodes/LHNodeProtocol.h"

#include "engine/core/RefPtr.h"
#include "engine/data/PlistArray.h"
#include "engine/data/PlistText.h"
#include "engine/scene/Node.h"
#include "runtime/nodes/LHNode.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/CaseName.h"

#include <functional>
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

// Sets the tags even when there are none, and gives the id in the fixed form, id- plus the name,
// that the searches rely on. The returned pointer is borrowed: the parent holds the node.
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
        // The root has no parent to hold it, so the fixture takes its own reference and gives it
        // back in TearDown.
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
    // The deeper twin wins over the root's direct child because first's subtree is walked before
    // the next sibling.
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

// root: first (deep), second, and a plain engine node holding "hidden"; "elsewhere" heads a
// tree of its own. Every node's id is "id-" and its name.
struct UuidTree {
    LHNode* root;
    LHNode* first;
    LHNode* deep;
    LHNode* second;
    LHNode* elsewhere;
};

struct UuidCase {
    const char* title;
    // Runs once the tree is built and before the search, so a case can move nodes or change and
    // duplicate ids already in use.
    std::function<void(const UuidTree&)> change;
    const char* from; // the searching node's name
    const char* uuid;
    const char* found; // its name; empty for none
};

class UuidSearch : public LHNodeProtocolTest, public ::testing::WithParamInterface<UuidCase> {};

TEST_P(UuidSearch, FindsTheFirstCarrierBelowInPreOrder)
{
    // This tree has no parent to hold it, so the test must; the id has to be carried by a living
    // node for the other-tree case to mean something.
    const eng::RefPtr<LHNode> elsewhere(LHNode::createWithName("elsewhere"));
    elsewhere->setUuid("id-elsewhere");
    LHNode* first = add(root_node, "first");
    // Braced initialisers run from left to right, so deep is added before second and the pre-order
    // is root, first, deep, second.
    const UuidTree tree{root_node, first, add(first, "deep"), add(root_node, "second"), elsewhere.get()};
    eng::Node* plain = eng::Node::create();
    root_node->addChild(plain);
    add(plain, "hidden");

    GetParam().change(tree);

    const std::string from = GetParam().from;
    LHNode* searching =
        from == "root" ? root_node : dynamic_cast<LHNode*>(root_node->getChildNodeWithName(from));
    ASSERT_NE(searching, nullptr);
    const eng::Node* found = searching->getChildNodeWithUUID(GetParam().uuid);
    EXPECT_EQ(found ? found->getName() : std::string(), GetParam().found);
}

// add() first gives each twin an id of its own, which is then overwritten, so these nodes change
// id while already in the tree.
void twins(LHNode* parent, int count)
{
    for (int i = 0; i < count; ++i)
        add(parent, "twin" + std::to_string(i))->setUuid("id-deep");
}

void moveDeepUnderSecond(const UuidTree& t)
{
    // Taking deep from its parent may drop the last reference to it, so this one bridges the gap
    // until second holds it.
    const eng::RefPtr<LHNode> deep(t.deep);
    deep->removeFromParent();
    t.second->addChild(deep.get());
}

const auto kSame = [](const UuidTree&) {};

// From root, deep is found because first is walked before second; from second, deep is out of
// reach and twin0 is the earliest of the twins, whether there are 1 or 20. Removing or moving a
// node, or changing its id, must show in the next search, also from the old parent. In the last
// case the empty id matches anonymous, since the other nodes the search can reach carry ids.
INSTANTIATE_TEST_SUITE_P(
    Ids, UuidSearch,
    ::testing::Values(
        UuidCase{"AUniqueIdDeepDown", kSame, "root", "id-deep", "deep"},
        UuidCase{"TheSearchingNodesOwnId", kSame, "first", "id-first", ""},
        UuidCase{"AnIdBelowAPlainEngineNode", kSame, "root", "id-hidden", ""},
        UuidCase{"AnIdOnlyInAnotherTree", kSame, "root", "id-elsewhere", ""},
        UuidCase{"AnIdNobodyCarries", kSame, "root", "id-none", ""},
        UuidCase{"ATwinInAnotherTree", [](const UuidTree& t) { twins(t.elsewhere, 1); }, "root", "id-deep",
                 "deep"},
        UuidCase{"ATwinBelowALaterSibling", [](const UuidTree& t) { twins(t.second, 1); }, "root", "id-deep",
                 "deep"},
        UuidCase{"ATwinSearchedFromItsParent", [](const UuidTree& t) { twins(t.second, 1); }, "second",
                 "id-deep", "twin0"},
        UuidCase{"ATwinBelowTheFirst", [](const UuidTree& t) { twins(t.deep, 1); }, "first", "id-deep",
                 "deep"},
        UuidCase{"ManyTwinsBelowALaterSibling", [](const UuidTree& t) { twins(t.second, 20); }, "root",
                 "id-deep", "deep"},
        UuidCase{"ManyTwinsSearchedFromTheirParent", [](const UuidTree& t) { twins(t.second, 20); }, "second",
                 "id-deep", "twin0"},
        UuidCase{"AnIdTakenLater", [](const UuidTree& t) { t.second->setUuid("id-new"); }, "root", "id-new",
                 "second"},
        UuidCase{"AnIdGivenUp", [](const UuidTree& t) { t.deep->setUuid("id-other"); }, "root", "id-deep",
                 ""},
        UuidCase{"ARemovedNode", [](const UuidTree& t) { t.deep->removeFromParent(); }, "root", "id-deep",
                 ""},
        UuidCase{"AMovedNodeFromItsOldParent", moveDeepUnderSecond, "first", "id-deep", ""},
        UuidCase{"AMovedNodeFromItsNewParent", moveDeepUnderSecond, "second", "id-deep", "deep"},
        UuidCase{"AnEmptyIdFindsTheFirstNodeWithoutOne",
                 [](const UuidTree& t) { t.first->addChild(LHNode::createWithName("anonymous")); }, "root",
                 "", "anonymous"}),
    namedBy(&UuidCase::title));

// A protocol node that counts the searches by id it is asked to make.
class Counting : public eng::Node, public LHNodeProtocol {
public:
    static Counting* create()
    {
        auto* c = new Counting();
        c->init();
        return eng::autoreleased(c);
    }
    eng::Node* getChildNodeWithUUID(const std::string& uuid) override
    {
        ++asked;
        return LHNodeProtocol::getChildNodeWithUUID(uuid);
    }
    int asked = 0;
};

// Every joint searched each subtree for its two nodes: loading thousands of joints took seconds.
TEST_F(LHNodeProtocolTest, AUuidSearchAsksNoSubtreeThatCannotHoldTheId)
{
    // These ten subtrees come before last in the walk, so a plain depth-first search would call
    // into each of them on its way to counted. A count of zero requires the search to know
    // beforehand where the id can be.
    std::vector<Counting*> others;
    for (int i = 0; i < 10; ++i) {
        others.push_back(Counting::create());
        root_node->addChild(others.back());
        add(others.back(), "inside" + std::to_string(i));
    }
    LHNode* deep = add(add(root_node, "last"), "counted");

    EXPECT_EQ(root_node->getChildNodeWithUUID("id-counted"), deep);
    for (const Counting* other : others)
        EXPECT_EQ(other->asked, 0);
}

struct TagCase {
    const char* title;
    std::vector<std::string> searched;
    // Without searched tags both settings find nothing, though all of none could be taken as true
    // for every node.
    bool any;
    std::vector<std::string> found;
};

class TagSearch : public LHNodeProtocolTest, public ::testing::WithParamInterface<TagCase> {};

// redOnly sits inside rgb and is listed after it, so a match does not end the walk of its own
// subtree.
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
    // The five are holder, middle, nested, second and plain. The plain node is itself an eng::Node
    // and counts, but its child hidden is not reached.
    EXPECT_EQ(root_node->getChildrenOfType<eng::Node>().size(), 5u);
}

TEST_F(LHNodeProtocolTest, WorldDirtyMarksTheSubtreeOnly)
{
    LHNode* world = add(root_node, "world");
    LHNode* child = add(world, "child");
    LHNode* grandchild = add(child, "grandchild");
    LHNode* outside = add(root_node, "outside");
    // The mark travels down from world at once; its parent and its sibling stay unmarked.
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
    // An empty array view replaces the tags rather than leaving the old ones.
    node->setTags(LHArray());
    EXPECT_TRUE(node->getTags().empty());
    EXPECT_EQ(LHNodeProtocol::LHGetNode(LHNodeProtocol::LHGetNodeProtocol(node)), node);
    EXPECT_EQ(LHNodeProtocol::LHGetNodeProtocol(eng::Node::create()), nullptr);
    EXPECT_EQ(LHNodeProtocol::LHGetNodeProtocol(nullptr), nullptr);
    EXPECT_EQ(LHNodeProtocol::LHGetNode(nullptr), nullptr);
    EXPECT_TRUE(node->isNode());
    EXPECT_FALSE(node->isSprite());
    EXPECT_EQ(node->getUserProperty(), nullptr);
    // True means nothing is left to do, so a node such as this one, with no second step, counts as
    // finished at once.
    EXPECT_TRUE(node->lateLoading());
}

} // namespace
