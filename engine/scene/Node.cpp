/*
 * Implements the scene tree: ownership of children, transforms, stage life cycle, drawing order,
 * and access to the Director's scheduler, actions and events. A parent retains its children, while
 * parent_ is a plain back pointer that must be cleared whenever that link ends. Entering, exiting,
 * cleanup and visiting run down the tree over retained snapshots, because callbacks may add or
 * remove nodes on the way; parent_ is tested again before each child is called. Sorting is put off
 * until drawing or a hit test asks for it.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/core/RetainedSnapshot.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WeakNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr const char* kChildHasParent = "Node: child %s already has a parent";
constexpr const char* kNullChild = "Node: cannot add a null child or a node to itself";

// Order of arrival of children, shared by all parents so ties never depend on the parent.
std::uint64_t nextArrival = 0;

Scheduler& scheduler()
{
    return *Director::getInstance()->getScheduler();
}
ActionManager& actions()
{
    return *Director::getInstance()->getActionManager();
}
EventDispatcher& dispatcher()
{
    return *Director::getInstance()->getEventDispatcher();
}

} // namespace

Node* Node::create()
{
    return createWith<Node>();
}

bool Node::init()
{
    return true;
}

Node::Node() = default;

Node::~Node()
{
    // Weak references are cleared first, so none still points here while the rest is torn down.
    for (WeakNode* weak : weakNodes_)
        weak->node_ = nullptr;
    for (Node* child : children_) {
        // Someone else may still hold the child, so its back pointer is cleared before this node's
        // reference is given up.
        child->parent_ = nullptr;
        ++graphRevision_;
        child->release();
    }
    children_.clear();
    // All three managers are keyed by this node's address and must drop it before the memory goes.
    scheduler().unscheduleAll(this);
    actions().removeAllActionsFromTarget(this);
    dispatcher().removeEventListenersForTarget(this);
}

void Node::setName(const std::string& name)
{
    name_ = name;
    // The revision moves on for changes to names, membership and order of children, but not for
    // position, scale or rotation.
    ++graphRevision_;
}

void Node::setPosition(const Vec2& position)
{
    position_ = position;
}

void Node::setPosition(float x, float y)
{
    setPosition(Vec2(x, y));
}

void Node::setRotation(float degreesCW)
{
    rotation_ = degreesCW;
}

void Node::setScaleX(float sx)
{
    scaleX_ = sx;
}

void Node::setScaleY(float sy)
{
    scaleY_ = sy;
}

void Node::setScale(float sx, float sy)
{
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setScale(float s)
{
    scaleX_ = s;
    scaleY_ = s;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    // Turns the anchor's fractions into points: (0.5, 0.5) of a 200 by 100 node is (100, 50).
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
}

void Node::setLocalZOrder(int z)
{
    localZ_ = z;
    // Only marks the parent; the children are put in order at its next sortAllChildren().
    if (parent_) parent_->childrenUnsorted_ = true;
}

std::uint8_t Node::getDisplayedOpacity() const
{
    // Opacity is inherited only from a parent that cascades, and the climb stops at the first one
    // that does not. With 128 on both, the result is 128 * 128 / 255 = 64.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), contentSize_));
}

void Node::addChild(Node* child)
{
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ)
{
    if (!child || child == this) {
        log("%s", kNullChild);
        return;
    }
    if (child->parent_) {
        log(kChildHasParent, child->name_.c_str());
        return;
    }
    // This reference is balanced by release() in removeChild() or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    // A new number on each adding places the child in front of siblings with the same z, even when
    // it was here before.
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    childrenUnsorted_ = true;
    ++graphRevision_;
    // The links are complete by now, so onEnter() can already use the parent. A parent on stage
    // brings the child in at once, and also passes on a transition that has already finished.
    if (running_) {
        child->onEnter();
        if (transitionFinished_) child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZ, const std::string& name)
{
    // A child that already has a parent will be refused by addChild(), so its name is left alone.
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, int tag)
{
    if (child && !child->parent_) child->setTag(tag);
    addChild(child, localZ);
}

Node* Node::getChildByName(const std::string& name) const
{
    // Looks at direct children only. Among equal names the first in the current order wins, and
    // sorting can change which one that is.
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The child exits and cleans up while still attached, so its overrides can reach the parent.
    // Without cleanup, its actions and scheduled callbacks are not removed.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit or cleanup may have removed it already.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    ++graphRevision_;
    // Comes last because it may destroy the child.
    child->release();
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren()
{
    const RetainedSnapshot<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this) removeChild(child, true);
}

Scene* Node::getScene() const
{
    Node* root = const_cast<Node*>(this);
    // The topmost ancestor is asked, which is this node itself when it has no parent.
    while (root->parent_)
        root = root->parent_;
    return root->asScene();
}

AffineTransform Node::getNodeToParentTransform() const
{
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise rotation after scaling, both about the anchor point.
    AffineTransform t;
    // A point maps to (a * x + c * y + tx, b * x + d * y + ty). At 90 degrees and scale 1, a and d
    // are about 0, b is -1 and c is 1, so (1, 0) turns to (0, -1), which is clockwise with y
    // upwards.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 place = position_;
    // Undoes the anchor's shift while keeping it as the pivot. At position (100, 50) with the
    // anchor at (20, 10) points, unrotated and unscaled, the origin lands on (80, 40) normally and
    // on (100, 50) when the anchor is ignored.
    if (ignoreAnchor_) place += anchor;
    t.tx = place.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = place.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Transforms are joined from the inside out: the node's own comes first, then each ancestor's
    // up to the root.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        t = t.then(ancestor->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Measured from the anchor point, so a world point lying on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

void Node::onEnter()
{
    transitionFinished_ = false;
    // Set before the children are entered, so a child added during this pass enters through
    // addChild(). The !running_ test below keeps a child from entering twice.
    running_ = true;
    resume();
    const RetainedSnapshot<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    transitionFinished_ = true;
    const RetainedSnapshot<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExit()
{
    // Cleared before the children exit, so a node added from one of their callbacks is not brought
    // on stage.
    running_ = false;
    transitionFinished_ = false;
    const RetainedSnapshot<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup()
{
    // Stops actions and callbacks here and in the whole subtree without detaching a node.
    stopAllActions();
    unscheduleAllCallbacks();
    const RetainedSnapshot<Node> snapshot(children_);
    for (Node* child : snapshot)
        if (child->parent_ == this) child->cleanup();
}

void Node::sortAllChildren()
{
    if (!childrenUnsorted_) return;
    // Arrival numbers differ between siblings, so no two compare equal and the unstable std::sort
    // still gives one fixed order.
    const auto drawnFirst = [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    };
    childrenUnsorted_ = false;
    // A set flag does not prove that the order changed; returning here avoids a needless new
    // revision.
    if (std::is_sorted(children_.begin(), children_.end(), drawnFirst)) return;
    std::sort(children_.begin(), children_.end(), drawnFirst);
    ++graphRevision_;
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty)
{
    // An invisible node hides its whole subtree, whatever the children's own flags say.
    if (!renderer || !visible_) return;
    const Mat4 transform = parentTransform * Mat4::fromAffine(getNodeToParentTransform());
    // Must come before the snapshot, since the loops below rely on negative z values standing
    // first.
    sortAllChildren();
    const RetainedSnapshot<Node> snapshot(children_);
    const std::vector<Node*>& children = snapshot.objects();
    std::size_t i = 0;
    // Children with negative z go behind this node's own drawing and the others over it: with z
    // values -1, 0 and 2, the first is visited, then draw() runs, then the other two. The index
    // carries on from one loop to the next.
    for (; i < children.size() && children[i]->localZ_ < 0; ++i)
        if (children[i]->parent_ == this) children[i]->visit(renderer, transform, true);
    draw(renderer, transform);
    for (; i < children.size(); ++i)
        if (children[i]->parent_ == this) children[i]->visit(renderer, transform, true);
}

void Node::draw(Renderer* renderer, const Mat4& transform) {}

void Node::update(float dt) {}

void Node::scheduleUpdate()
{
    scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    scheduler().schedule(this, key, std::move(callback), interval, Scheduler::kRepeatForever, 0.0f);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    scheduler().scheduleOnce(this, key, std::move(callback), delay);
}

void Node::unschedule(const std::string& key)
{
    scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks()
{
    scheduler().unscheduleAll(this);
}

Action* Node::runAction(Action* action)
{
    if (!action) return nullptr;
    // An action given to a node off stage is added paused, and resume() in onEnter() sets it
    // going.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions()
{
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    if (action) actions().removeAction(action);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return actions().numberOfRunningActionsInTarget(this);
}

void Node::pause()
{
    // Affects this node alone; children keep running unless they are paused themselves.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    dispatcher().pauseEventListenersForTarget(this);
}

void Node::resume()
{
    // onEnter() calls this too, so a pause made off stage does not last once the node enters.
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    dispatcher().resumeEventListenersForTarget(this);
}

} // namespace eng
