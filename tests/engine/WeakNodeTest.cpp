#include "engine/scene/WeakNode.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using eng::Node;
using eng::RefPtr;
using eng::WeakNode;

// A node that only the test holds: letting go of it destroys it.
RefPtr<Node> onlyHeldHere()
{
    return RefPtr<Node>::adopt(new Node());
}

// Each case would write to or read freed memory if the node and its weak pointers lost track of
// each other (the sanitizer build catches it).
TEST(WeakNodeTest, ReadsTheNodeUntilItIsDestroyed)
{
    RefPtr<Node> node = onlyHeldHere();
    WeakNode weak;
    weak.reset(node.get());
    WeakNode second;
    second.reset(node.get());
    EXPECT_EQ(weak.get(), node.get());
    node.reset();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);
}

TEST(WeakNodeTest, PointedElsewhereItNoLongerHearsOfTheFirstNode)
{
    RefPtr<Node> first = onlyHeldHere();
    RefPtr<Node> other = onlyHeldHere();
    WeakNode weak;
    weak.reset(first.get());
    weak.reset(other.get());
    first.reset();
    EXPECT_EQ(weak.get(), other.get());
    weak.reset();
    other.reset();
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(WeakNodeTest, GoneBeforeItsNodeItIsNotWrittenTo)
{
    RefPtr<Node> node = onlyHeldHere();
    {
        auto weak = std::make_unique<WeakNode>();
        weak->reset(node.get());
    }
    node.reset();
    SUCCEED();
}

} // namespace
