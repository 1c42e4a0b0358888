/*
 * Checks the scene tree's base node: child order, drawing, transforms, opacity, life-cycle calls,
 * timers and actions. Tests hang nodes under a plain root and visit it by hand with a recording
 * renderer, so no frame loop is involved. Helper nodes count setter calls or write their draws and
 * life-cycle calls to a journal, and the tests compare that record with the order they expect.
 * Since the root is not part of a running scene, tests that need a node on the stage call onEnter
 * and onExit on it themselves.
 */
#include "engine/scene/Node.h"

#include "engine/action/ActionManager.h"
#include "engine/action/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Touch.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/SceneFixture.h"
#include "tests/engine/SetterCountingNode.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using eng::Mat4;
using eng::Node;
using eng::Vec2;

using CountingNode = SetterCountingNode;

// Reports its draws, visits and life-cycle calls to a shared journal; a hook may run in draw.
class JournalNode : public Node {
public:
    // The journal is borrowed, not owned, so it must outlive every call that reaches the node.
    static JournalNode* make(const std::string& name, std::vector<std::string>* journal)
    {
        auto* node = eng::createWith<JournalNode>();
        node->setName(name);
        node->journal = journal;
        return node;
    }
    // The count is raised before the base class decides whether to draw, so it shows that the
    // parent made the call, even if nothing was drawn.
    void visit(eng::Renderer* r, const Mat4& t, bool dirty) override
    {
        ++visits;
        Node::visit(r, t, dirty);
    }
    void draw(eng::Renderer*, const Mat4&) override
    {
        // The entry is written before the hook runs, because the hook may take this very node out
        // of the tree.
        journal->push_back("draw " + getName());
        if (onDraw) onDraw();
    }
    void onEnter() override
    {
        // Written before the base call, which passes the event on to the children; that puts a
        // parent ahead of its children in the journal.
        journal->push_back("enter " + getName());
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        journal->push_back("finish " + getName());
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override
    {
        // The same order as on entering: the parent's line comes before those of its children.
        journal->push_back("exit " + getName());
        Node::onExit();
    }
    std::vector<std::string>* journal = nullptr;
    std::function<void()> onDraw;
    int visits = 0;
};

class NodeTest : public SceneFixture {
protected:
    // A created node belongs to the autorelease pool, so the root is held for the whole test in
    // case the pool is drained meanwhile.
    NodeTest() { root->retain(); }
    ~NodeTest() override { root->release(); }

    // Names in the order the parent holds its children now, which may differ from the drawing
    // order until the next visit.
    std::vector<std::string> names(const Node* parent) const
    {
        std::vector<std::string> result;
        for (const Node* child : parent->getChildren())
            result.push_back(child->getName());
        return result;
    }
    // Starts from the identity matrix, so the transforms handed to draw are relative to the root's
    // parent, which equals world space here.
    void visit(Node* node) { node->visit(&renderer, Mat4(), true); }

    Node* root = Node::create();
    eng::RecordingRenderer renderer;
    std::vector<std::string> journal;
};

// The five integers are the expected numbers of calls to each virtual setter; the two floats are
// the scale afterwards, 1 where the setter leaves it alone.
struct SetterCase {
    const char* name;
    std::function<void(CountingNode&)> call;
    int position, rotation, scaleX, scaleY, scaleXY;
    float expectScaleX, expectScaleY;
};

class SetterDispatchTest : public NodeTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(SetterDispatchTest, CallsExactlyTheVirtualSettersItShould)
{
    const SetterCase& c = GetParam();
    auto* node = eng::createWith<CountingNode>();
    // The call goes through the public interface of a fresh node, so its counters start at zero
    // and show nothing but this one setter.
    c.call(*node);
    EXPECT_EQ(node->positionCalls, c.position);
    EXPECT_EQ(node->rotationCalls, c.rotation);
    EXPECT_EQ(node->scaleXCalls, c.scaleX);
    EXPECT_EQ(node->scaleYCalls, c.scaleY);
    EXPECT_EQ(node->scaleXYCalls, c.scaleXY);
    EXPECT_FLOAT_EQ(node->getScaleX(), c.expectScaleX);
    EXPECT_FLOAT_EQ(node->getScaleY(), c.expectScaleY);
}

// The one-value setScale is the odd one out: it changes both scales yet reaches no counted setter.
// A subclass that overrides the scale setters does not notice it, whereas setPosition with two
// floats does reach the overridable one.
INSTANTIATE_TEST_SUITE_P(
    Setters, SetterDispatchTest,
    ::testing::Values(
        SetterCase{"OneValueScaleSetsBothFieldsDirectly", [](CountingNode& n) { n.setScale(2.0f); }, 0, 0, 0,
                   0, 0, 2.0f, 2.0f},
        SetterCase{"TwoValueScaleIsVirtual", [](CountingNode& n) { n.setScale(2.0f, 3.0f); }, 0, 0, 0, 0, 1,
                   2.0f, 3.0f},
        SetterCase{"ScaleXIsVirtual", [](CountingNode& n) { n.setScaleX(4.0f); }, 0, 0, 1, 0, 0, 4.0f, 1.0f},
        SetterCase{"ScaleYIsVirtual", [](CountingNode& n) { n.setScaleY(4.0f); }, 0, 0, 0, 1, 0, 1.0f, 4.0f},
        SetterCase{"TwoFloatPositionForwardsToTheVirtual", [](CountingNode& n) { n.setPosition(1.0f, 2.0f); },
                   1, 0, 0, 0, 0, 1.0f, 1.0f},
        SetterCase{"RotationIsVirtual", [](CountingNode& n) { n.setRotation(30.0f); }, 0, 1, 0, 0, 0, 1.0f,
                   1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The visit is handed in as a function because the fixture's own is out of reach for lambdas that
// capture nothing.
struct RevisionCase {
    const char* name;
    // Acts on a root with children "a" and "b" (both drawn once already).
    std::function<void(const std::function<void()>& visitRoot, Node* root, Node* a, Node* b)> change;
    bool rises;
};

class GraphRevisionTest : public NodeTest, public ::testing::WithParamInterface<RevisionCase> {};

// Caches of searches over the tree keep their answer while the revision stands still: every
// change a search could see must raise it.
TEST_P(GraphRevisionTest, RisesExactlyWhenASearchOfTheTreeCouldAnswerOtherwise)
{
    Node* a = Node::create();
    Node* b = Node::create();
    a->setName("a");
    b->setName("b");
    root->addChild(a);
    root->addChild(b);
    // A first visit settles the order of the new children, so that a sort still pending from
    // adding them cannot raise the number later.
    visit(root);
    // The revision is one static number for all trees, so it is compared with its own earlier
    // value and not with a fixed one.
    const std::uint64_t before = Node::graphRevision();

    GetParam().change([this] { visit(root); }, root, a, b);

    // Only whether it moved matters; by how much is left open.
    EXPECT_EQ(Node::graphRevision() != before, GetParam().rises);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GraphRevisionTest,
    ::testing::Values(
        RevisionCase{"AddingAChild", [](const auto&, Node*, Node* a, Node*) { a->addChild(Node::create()); },
                     true},
        RevisionCase{"RemovingAChild", [](const auto&, Node* root, Node*, Node* b) { root->removeChild(b); },
                     true},
        RevisionCase{"RenamingANode", [](const auto&, Node*, Node* a, Node*) { a->setName("c"); }, true},
        RevisionCase{"AVisitThatReordersTheChildren",
                     [](const std::function<void()>& visitRoot, Node*, Node* a, Node*) {
                         // With a at 5 and b at 0 the order turns from a, b to b, a, which a
                         // search that returns the first match would notice.
                         a->setLocalZOrder(5);
                         visitRoot();
                     },
                     true},
        RevisionCase{"AVisitThatKeepsTheOrder",
                     [](const std::function<void()>& visitRoot, Node*, Node*, Node* b) {
                         // b is already last, so raising its z leaves a, b as it was. The sort
                         // runs but the revision must stand still.
                         b->setLocalZOrder(5);
                         visitRoot();
                     },
                     false},
        RevisionCase{"ARefusedChild", [](const auto&, Node*, Node* a, Node* b) { a->addChild(b); }, false},
        RevisionCase{"MovingAndTurningANode",
                     [](const auto&, Node*, Node* a, Node*) {
                         // Moving or turning a node changes neither names nor order, so cached
                         // searches may live on.
                         a->setPosition(Vec2(3, 4));
                         a->setRotation(30);
                     },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

struct OrderCase {
    const char* name;
    // Each child: its name, a z set before adding (or none), and the z passed to addChild (or none).
    struct Child {
        std::string name;
        // An empty optional means that the call is left out, which is different from passing 0.
        std::optional<int> zBefore;
        std::optional<int> zOnAdd;
    };
    std::vector<Child> children;
    // The names in the order expected once a visit has sorted them.
    std::vector<std::string> afterVisit;
};

class ChildOrderTest : public NodeTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ChildOrderTest, KeepsInsertionOrderUntilAVisitSortsStablyByZThenArrival)
{
    std::vector<std::string> inserted;
    for (const auto& c : GetParam().children) {
        Node* child = Node::create();
        child->setName(c.name);
        // This z must survive an addChild that is given none; the branch below uses that overload
        // on purpose.
        if (c.zBefore) child->setLocalZOrder(*c.zBefore);
        if (c.zOnAdd)
            root->addChild(child, *c.zOnAdd);
        else
            root->addChild(child);
        inserted.push_back(c.name);
    }
    // Adding alone does not sort, so the children still stand as they came, whatever their z.
    EXPECT_EQ(names(root), inserted);
    visit(root);
    EXPECT_EQ(names(root), GetParam().afterVisit);
}

// In TiesByArrival the z values of a, b, c, d are 1, 0, 1, 0: the zeros b, d come first and then
// a, c, each pair in order of arrival. In ZGivenToAddChildWins a goes from 5 to 0 and so precedes
// b at 1; had it kept 5, it would come last.
INSTANTIATE_TEST_SUITE_P(
    Orders, ChildOrderTest,
    ::testing::Values(
        OrderCase{"SameZKeepsArrival", {{"a", {}, {}}, {"b", {}, {}}, {"c", {}, {}}}, {"a", "b", "c"}},
        OrderCase{"LowerZFirst", {{"a", {}, 2}, {"b", {}, 1}, {"c", {}, 0}}, {"c", "b", "a"}},
        OrderCase{
            "TiesByArrival", {{"a", {}, 1}, {"b", {}, 0}, {"c", {}, 1}, {"d", {}, 0}}, {"b", "d", "a", "c"}},
        OrderCase{"ZSetBeforeAddingIsKept", {{"a", 5, {}}, {"b", {}, {}}, {"c", -1, {}}}, {"c", "b", "a"}},
        OrderCase{"ZGivenToAddChildWins", {{"a", 5, 0}, {"b", {}, 1}}, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ZChangedAfterASortIsHonouredAtTheNextVisitWithArrivalKept)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->setName("a"), b->setName("b"), c->setName("c");
    root->addChild(a), root->addChild(b), root->addChild(c);
    visit(root);
    // With c at -1, b at 0 and a at 1, the next visit must turn a, b, c right round.
    c->setLocalZOrder(-1);
    a->setLocalZOrder(1);
    visit(root);
    EXPECT_EQ(names(root), (std::vector<std::string>{"c", "b", "a"}));
    // Now a and b tie at 0. They stand as b, a at this moment, so a stable sort by z alone would
    // keep them that way; a comes first because it was added first.
    a->setLocalZOrder(0);
    visit(root);
    EXPECT_EQ(names(root), (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(NodeTest, NegativeZChildrenDrawBeforeTheParentTheOthersAfter)
{
    auto* parent = JournalNode::make("parent", &journal);
    root->addChild(parent);
    // The children are added from front to back, the reverse of the drawing order, so the result
    // cannot come from insertion order.
    parent->addChild(JournalNode::make("front", &journal), 1);
    parent->addChild(JournalNode::make("zero", &journal), 0);
    parent->addChild(JournalNode::make("back", &journal), -1);
    visit(root);
    EXPECT_EQ(journal, (std::vector<std::string>{"draw back", "draw parent", "draw zero", "draw front"}));
}

TEST_F(NodeTest, VisitWithoutRendererDrawsNothingAndVisitsNoChild)
{
    auto* parent = JournalNode::make("parent", &journal);
    auto* child = JournalNode::make("child", &journal);
    root->addChild(parent);
    parent->addChild(child);
    // The parent is visited directly, so the missing renderer is met by the very node whose child
    // must not be reached.
    parent->visit(nullptr, Mat4(), true);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(child->visits, 0);
}

TEST_F(NodeTest, InvisibleNodeDrawsNeitherItselfNorItsChildren)
{
    auto* parent = JournalNode::make("parent", &journal);
    root->addChild(parent);
    parent->addChild(JournalNode::make("child", &journal));
    // Only the parent is hidden; the child is still visible itself and must be left out because of
    // its parent.
    parent->setVisible(false);
    visit(root);
    EXPECT_TRUE(journal.empty());
}

struct RemovalCase {
    const char* name;
    // Which node's draw does the removing, and what it removes: "self", "next", "all".
    std::string remover;
    std::string what;
    // The draws expected in this same visit, and after them the children left under the root.
    std::vector<std::string> drawn;
    std::vector<std::string> left;
};

class RemovalDuringVisitTest : public NodeTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalDuringVisitTest, IsSafeAndSkipsRemovedSiblings)
{
    const RemovalCase& c = GetParam();
    std::vector<JournalNode*> nodes;
    for (const char* name : {"a", "b", "c"}) {
        nodes.push_back(JournalNode::make(name, &journal));
        root->addChild(nodes.back());
    }
    // Finds the node that does the removing and gives it a hook. The hooks run later, inside the
    // visit, when this loop's variables are gone, so they capture the pointers by value.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->getName() != c.remover) continue;
        JournalNode* self = nodes[i];
        // Null for the last node, so a "next" case has to name a remover that has a sibling after
        // it.
        JournalNode* next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
        Node* parent = root;
        if (c.what == "self") self->onDraw = [self] { self->removeFromParent(); };
        if (c.what == "next") self->onDraw = [next] { next->removeFromParent(); };
        // Runs while the parent is walking over these very children, so the walk has to cope with
        // the list being emptied beneath it.
        if (c.what == "all") self->onDraw = [parent] { parent->removeAllChildren(); };
    }
    visit(root);
    EXPECT_EQ(journal, c.drawn);
    EXPECT_EQ(names(root), c.left);
}

// A node that removes itself must not make the walk skip its neighbour, so b and c are still
// drawn. A sibling removed before its turn is not drawn: b is missing in the second case and c in
// the third, where a had been drawn before b cleared the list.
INSTANTIATE_TEST_SUITE_P(
    Removals, RemovalDuringVisitTest,
    ::testing::Values(
        RemovalCase{"ItselfFromItsDraw", "a", "self", {"draw a", "draw b", "draw c"}, {"b", "c"}},
        RemovalCase{"ALaterSibling", "a", "next", {"draw a", "draw c"}, {"a", "c"}},
        RemovalCase{"EverySibling", "b", "all", {"draw a", "draw b"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The anchor is a fraction of the content size, and the local point counts from the content's
// lower-left corner. Rotation is in degrees.
struct TransformCase {
    const char* name;
    Vec2 position;
    float rotation;
    float scaleX, scaleY;
    Vec2 anchor;
    eng::Size content;
    bool ignoreAnchor;
    Vec2 local;
    Vec2 expectedInParent;
    eng::Rect expectedBox;
};

class TransformTest : public NodeTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, MapsPointsAndBoundsIntoTheParentAndBack)
{
    const TransformCase& c = GetParam();
    Node* node = Node::create();
    root->addChild(node);
    node->setContentSize(c.content);
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setPosition(c.position);
    node->setRotation(c.rotation);
    node->setScale(c.scaleX, c.scaleY);

    // The root is left at its defaults, so world space and the parent's space are the same and one
    // expected point serves for both.
    const Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.expectedInParent.x, 1e-4);
    EXPECT_NEAR(world.y, c.expectedInParent.y, 1e-4);
    // Going back must undo anchor, scale, rotation and position, in the reverse order.
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-4);
    EXPECT_NEAR(back.y, c.local.y, 1e-4);
    const eng::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.origin.x, c.expectedBox.origin.x, 1e-4);
    EXPECT_NEAR(box.origin.y, c.expectedBox.origin.y, 1e-4);
    EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-4);
    EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-4);
}

// A clockwise quarter turn takes (x, y) to (y, -x). In RotationAboutTheAnchor the point (10, 5) is
// (5, 0) away from the anchor at (5, 5); turned, that is (0, -5), and added to the position it
// gives (50, 45). In ScaleAboutTheAnchor (10, 10) is (5, 5) away, which times 2 and 3 gives (10,
// 15). In RotatedBoundsAreAxisAligned the 20 x 10 content becomes a box of 10 x 20.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TransformTest,
    ::testing::Values(
        TransformCase{
            "Translation", {10, 20}, 0, 1, 1, {0, 0}, {4, 4}, false, {1, 1}, {11, 21}, {10, 20, 4, 4}},
        TransformCase{"AnchorAtCentre",
                      {100, 100},
                      0,
                      1,
                      1,
                      {0.5f, 0.5f},
                      {10, 10},
                      false,
                      {0, 0},
                      {95, 95},
                      {95, 95, 10, 10}},
        TransformCase{
            "RotationIsClockwise", {0, 0}, 90, 1, 1, {0, 0}, {2, 1}, false, {1, 0}, {0, -1}, {0, -2, 1, 2}},
        TransformCase{"RotationAboutTheAnchor",
                      {50, 50},
                      90,
                      1,
                      1,
                      {0.5f, 0.5f},
                      {10, 10},
                      false,
                      {10, 5},
                      {50, 45},
                      {45, 45, 10, 10}},
        TransformCase{"ScaleAboutTheAnchor",
                      {0, 0},
                      0,
                      2,
                      3,
                      {0.5f, 0.5f},
                      {10, 10},
                      false,
                      {10, 10},
                      {10, 15},
                      {-10, -15, 20, 30}},
        TransformCase{"RotatedBoundsAreAxisAligned",
                      {0, 0},
                      90,
                      1,
                      1,
                      {0.5f, 0.5f},
                      {20, 10},
                      false,
                      {0, 0},
                      {-5, 10},
                      {-5, -10, 10, 20}},
        TransformCase{"IgnoredAnchorPlacesTheCorner",
                      {100, 100},
                      0,
                      1,
                      1,
                      {0.5f, 0.5f},
                      {10, 10},
                      true,
                      {0, 0},
                      {100, 100},
                      {100, 100, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldConversionsComposeEveryAncestor)
{
    Node* parent = Node::create();
    root->addChild(parent);
    root->setPosition(5, 0);
    parent->setPosition(100, 0);
    parent->setScale(2.0f);
    parent->setRotation(180);
    Node* child = Node::create();
    parent->addChild(child);
    child->setPosition(10, 0);
    child->setContentSize({4, 4});
    child->setAnchorPoint({0.5f, 0.5f});

    // From the child outwards: x = 10 is doubled and turned by 180 degrees to -20, the parent's
    // 100 makes it 80 and the root's 5 makes it 85.
    const Vec2 world = child->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(world.x, 85.0f, 1e-4);
    EXPECT_NEAR(world.y, 0.0f, 1e-4);
    const Vec2 local = child->convertToNodeSpaceAR(Vec2(85, 0));
    EXPECT_NEAR(local.x, 0.0f, 1e-4);
    EXPECT_NEAR(local.y, 0.0f, 1e-4);

    eng::Touch* touch = eng::Touch::create(0, {0, 0}, {85, 0});
    // The touch lies on the child's anchor. This conversion counts from the lower-left corner and
    // not from the anchor, so the centre of the 4 x 4 content reads (2, 2) where the AR version
    // above gives (0, 0).
    const Vec2 touched = child->convertTouchToNodeSpace(touch);
    EXPECT_NEAR(touched.x, 2.0f, 1e-4);
    EXPECT_NEAR(touched.y, 2.0f, 1e-4);
}

TEST_F(NodeTest, DrawTransformMatchesTheNodeToWorldTransform)
{
    Node* parent = Node::create();
    root->addChild(parent);
    parent->setPosition(30, 40);
    parent->setRotation(45);
    class Probe : public Node {
    public:
        // Keeps where the transform handed to draw puts a fixed point, since the matrix itself is
        // gone after the visit.
        void draw(eng::Renderer*, const Mat4& t) override { seen = t.transformPoint({3, 4}); }
        Vec2 seen;
    };
    auto* probe = eng::createWith<Probe>();
    parent->addChild(probe);
    probe->setPosition(7, -2);
    probe->setScale(1.5f, 0.5f);
    visit(root);
    // The drawing path and the conversion path work out the transform separately. Comparing one
    // point through both shows that a node is drawn where touches and conversions believe it to
    // be.
    const Vec2 expected = probe->convertToWorldSpace({3, 4});
    EXPECT_NEAR(probe->seen.x, expected.x, 1e-4);
    EXPECT_NEAR(probe->seen.y, expected.y, 1e-4);
}

// Opacities run from 0 to 255. The cascade flag of a node says whether its opacity reaches its
// children, not whether it takes on that of its parent.
struct OpacityCase {
    const char* name;
    std::uint8_t grandparent;
    bool grandparentCascades;
    std::uint8_t parent;
    bool parentCascades;
    std::uint8_t child;
    std::uint8_t displayed;
};

class OpacityCascadeTest : public NodeTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(OpacityCascadeTest, MultipliesCascadingAncestors)
{
    const OpacityCase& c = GetParam();
    Node* grandparent = Node::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    root->addChild(grandparent);
    grandparent->addChild(parent);
    parent->addChild(child);
    // Values and flags are set after the tree is built, so each change has to travel down to nodes
    // that are already attached.
    grandparent->setOpacity(c.grandparent);
    grandparent->setCascadeOpacityEnabled(c.grandparentCascades);
    parent->setOpacity(c.parent);
    parent->setCascadeOpacityEnabled(c.parentCascades);
    child->setOpacity(c.child);
    EXPECT_EQ(child->getDisplayedOpacity(), c.displayed);
}

// Opacities multiply as fractions of 255: in BothMultiply 128 * 128 / 255 is 64.25, stored as 64.
// In ChainBrokenInTheMiddle the grandparent's 128 gets as far as the parent, which does not pass
// it on, so the child keeps its own 200.
INSTANTIATE_TEST_SUITE_P(
    Cascades, OpacityCascadeTest,
    ::testing::Values(OpacityCase{"NoCascade", 255, false, 128, false, 255, 255},
                      OpacityCase{"ParentCascades", 255, false, 128, true, 255, 128},
                      OpacityCase{"BothMultiply", 255, false, 128, true, 128, 64},
                      OpacityCase{"ChainOfCascades", 128, true, 255, true, 255, 128},
                      OpacityCase{"ChainBrokenInTheMiddle", 128, true, 255, false, 200, 200},
                      OpacityCase{"TransparentParentHidesAll", 255, false, 0, true, 255, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, EnterAndExitReachEveryDescendant)
{
    auto* parent = JournalNode::make("parent", &journal);
    auto* child = JournalNode::make("child", &journal);
    parent->addChild(child);
    root->addChild(parent);
    root->onEnter();
    // A separate pass over the tree: every "enter" must be in the journal before the first
    // "finish".
    root->onEnterTransitionDidFinish();
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter parent", "enter child", "finish parent", "finish child"}));

    journal.clear();
    auto* late = JournalNode::make("late", &journal);
    // The parent is already on the stage and past its transition, so the newcomer must catch up on
    // both calls at once, without waiting for a frame.
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"enter late", "finish late"}));

    journal.clear();
    // Removal drops the root's reference; this one keeps the branch alive so that its state can be
    // read afterwards.
    parent->retain();
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(journal, (std::vector<std::string>{"exit parent", "exit child", "exit late"}));
    EXPECT_EQ(parent->getParent(), nullptr);
    parent->release();
    // The root was entered by hand, so it is taken off the stage by hand before the fixture
    // releases it.
    root->onExit();
}

TEST_F(NodeTest, ChildThatHasAParentIsRefusedWithALogLine)
{
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    root->addChild(first);
    root->addChild(second);
    first->addChild(child);
    // Cleared so that the count below covers nothing but the three refusals: a child that has a
    // parent, a null child and a node added to itself.
    logs.clear();
    second->addChild(child);
    root->addChild(nullptr);
    root->addChild(root);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // The two children are first and second; neither the null nor the root itself was added.
    EXPECT_EQ(root->getChildrenCount(), 2u);
    EXPECT_EQ(logs.entries().size(), 3u);
}

TEST_F(NodeTest, NamesTagsAndTheSceneAreFound)
{
    eng::Scene* scene = eng::Scene::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene->addChild(child, 3, "hud");
    // A third argument that is a number sets the tag; the string in the line above sets the name.
    child->addChild(grandchild, 0, 42);
    EXPECT_EQ(scene->getChildByName("hud"), child);
    EXPECT_EQ(child->getLocalZOrder(), 3);
    EXPECT_EQ(child->getChildByTag(42), grandchild);
    EXPECT_EQ(grandchild->getScene(), scene);
    // The topmost node here is a plain one, so there is no scene to find.
    EXPECT_EQ(root->getScene(), nullptr);
    EXPECT_EQ(scene->getContentSize(), eng::Director::instance().getVisibleSize());
}

TEST_F(NodeTest, UpdatesAndTimersWaitUntilTheNodeEntersTheStage)
{
    class Updating : public Node {
    public:
        void update(float) override { ++updates; }
        int updates = 0;
    };
    auto* node = eng::createWith<Updating>();
    root->addChild(node);
    int fired = 0;
    node->scheduleUpdate();
    // An interval of 0 asks for a call on every scheduler update.
    node->schedule([&](float) { ++fired; }, 0.0f, "tick");
    eng::Scheduler& scheduler = *eng::Director::instance().getScheduler();
    scheduler.update(0.1f);
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(fired, 0);
    // The timer is registered although it does not run yet: being off the stage pauses it and does
    // not drop it.
    EXPECT_TRUE(node->isScheduled("tick"));

    root->onEnter();
    scheduler.update(0.1f);
    scheduler.update(0.1f);
    // Asks for at least one call out of two updates, so the test does not depend on whether the
    // first update merely starts a timer.
    EXPECT_GE(node->updates, 1);
    EXPECT_GE(fired, 1);
    root->onExit();
}

TEST_F(NodeTest, RemovingWithCleanupStopsTimersAndWithoutKeepsThem)
{
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    root->addChild(kept);
    root->addChild(cleaned);
    // Both nodes are held, since removal gives up the root's reference and their timers are asked
    // about afterwards.
    kept->retain();
    cleaned->retain();
    kept->scheduleOnce([](float) {}, 1.0f, "later");
    cleaned->scheduleOnce([](float) {}, 1.0f, "later");
    // The second argument is the cleanup flag. With false the node keeps its timers and can be
    // added again later; with true they are gone for good.
    root->removeChild(kept, false);
    root->removeChild(cleaned, true);
    EXPECT_TRUE(kept->isScheduled("later"));
    EXPECT_FALSE(cleaned->isScheduled("later"));
    kept->release();
    cleaned->release();
}

TEST_F(NodeTest, DestroyedNodeTakesItsTimersWithIt)
{
    eng::Scheduler& scheduler = *eng::Director::instance().getScheduler();
    // Other timers may be registered already, so the test measures the difference from this
    // number.
    const std::size_t before = scheduler.timerCount();
    Node* node = Node::create();
    node->retain();
    node->scheduleOnce([](float) {}, 1.0f, "later");
    EXPECT_EQ(scheduler.timerCount(), before + 1);
    node->release();
    // The pool still holds the reference from create, so it is this drain that destroys the node.
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(scheduler.timerCount(), before);
}

TEST_F(NodeTest, ActionsWaitForTheStageAndMoveThroughTheVirtualSetter)
{
    auto* node = eng::createWith<CountingNode>();
    root->addChild(node);
    node->runAction(eng::MoveTo::create(1.0f, Vec2(10, 0)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    eng::ActionManager& actions = *eng::Director::instance().getActionManager();
    actions.update(0.5f);
    // The action is counted as running but time does not pass for it while the node is off the
    // stage, so this half second is lost and not saved up.
    EXPECT_EQ(node->getPosition(), Vec2());

    // From here two steps of 0.5 make up the whole duration of 1, so the node must arrive at x =
    // 10.
    root->onEnter();
    actions.update(0.5f);
    actions.update(0.5f);
    // Moving through the overridable setter lets a subclass follow its own animation; writing the
    // field directly would leave this at 0.
    EXPECT_GT(node->positionCalls, 0);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-4);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    root->onExit();
}

} // namespace
