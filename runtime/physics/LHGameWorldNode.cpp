#include "runtime/physics/LHGameWorldNode.h"

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "runtime/box2d/LHBox2dBounds.h"
#include "runtime/box2d/LHBox2dUserData.h"
#include "runtime/box2d/LHBox2dWorld.h"
#include "runtime/physics/LHBox2dCollisionHandling.h"
#include "runtime/physics/LHPhysicsProtocol.h"
#include "runtime/physics/LHPhysicsSettings.h"
#include "runtime/scene/LHScene.h"

#include <algorithm>
#include <utility>

namespace {

void eraseRecordsWithNode(std::vector<LHContactInfo>& queue, eng::Node* node)
{
    std::erase_if(queue, [node](const LHContactInfo& r) { return r.nodeA == node || r.nodeB == node; });
}

// Bodies go with the world in one piece; no node may keep a pointer into it, whether it sits
// under this layer or (holding a body of this world) elsewhere in the scene. A body names the
// node that holds it, or nothing.
void detachBodiesOfWorld(b2World& world)
{
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        auto* physics = dynamic_cast<LHPhysicsProtocol*>(LHBox2dUserData::node(body));
        if (physics && physics->getBox2dBody() == body) physics->forgetBodyOfDeletedWorld();
    }
}

// What still holds a body once this world's are forgotten holds one of another world (a node
// moved here from under another game-world node): it is removed there, while it can be.
void removeBodiesOfOtherWorlds(eng::Node* node)
{
    for (eng::Node* child : node->getChildren()) {
        if (auto* physics = dynamic_cast<LHPhysicsProtocol*>(child)) physics->shouldRemoveBody();
        removeBodiesOfOtherWorlds(child);
    }
}

} // namespace

LHGameWorldNode* LHGameWorldNode::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHGameWorldNode>(
        [&](LHGameWorldNode* node) { return node->initWithDictionary(record, parent); });
}

bool LHGameWorldNode::isLHGameWorldNode(eng::Node* node)
{
    return dynamic_cast<LHGameWorldNode*>(node) != nullptr;
}

LHGameWorldNode* LHGameWorldNode::gameWorldOf(eng::Node* node)
{
    for (; node; node = node->getParent())
        if (auto* gameWorld = dynamic_cast<LHGameWorldNode*>(node)) return gameWorld;
    return nullptr;
}

LHGameWorldNode::LHGameWorldNode()
    : fixedTimeStep_(LHPhysicsSettings::kFixedTimeStep),
      minimumTimeStep_(LHPhysicsSettings::kMinimumTimeStep),
      velocityIterations_(LHPhysicsSettings::kVelocityIterations),
      positionIterations_(LHPhysicsSettings::kPositionIterations), maxSteps_(LHPhysicsSettings::kMaxSteps)
{
}

LHGameWorldNode::~LHGameWorldNode()
{
    if (box2dWorld_) detachBodiesOfWorld(*box2dWorld_);
    removeBodiesOfOtherWorlds(this);
    markAsB2WorldDirty();
    scheduledBeginContacts_.clear();
    scheduledEndContacts_.clear();
    removeAllChildren();
    box2dWorld_.reset();
    collisionHandling_.reset();
}

bool LHGameWorldNode::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    // The step settings hold their defaults from construction.
    loadGenericInfoFromDictionary(record);
    // Ignored while the scene loads, so the node keeps the origin.
    setPosition(eng::Vec2(0.0f, 0.0f));
    loadChildrenFromDictionary(record);
    return true;
}

void LHGameWorldNode::setPosition(const eng::Vec2& position)
{
    if (sceneIsLoading()) return;
    eng::Node::setPosition(position);
}

void LHGameWorldNode::setScale(float scale)
{
    if (sceneIsLoading()) return;
    eng::Node::setScale(scale);
}

void LHGameWorldNode::onEnter()
{
    scheduleUpdate();
    eng::Node::onEnter();
}

void LHGameWorldNode::update(float dt)
{
    step(dt);
}

void LHGameWorldNode::visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty)
{
    if (renderer) eng::Node::visit(renderer, parentTransform, parentDirty);
}

b2World* LHGameWorldNode::getBox2dWorld()
{
    if (!box2dWorld_) {
        // The scene loader sets the real gravity once the tree is built.
        box2dWorld_ = std::make_unique<LHBox2dWorld>(b2Vec2(0.0f, 0.0f), this);
        box2dWorld_->SetAllowSleeping(true);
        box2dWorld_->SetContinuousPhysics(true);
        collisionHandling_ = std::make_unique<LHBox2dCollisionHandling>(this, box2dWorld_.get());
    }
    return box2dWorld_.get();
}

void LHGameWorldNode::step(float dt)
{
    // A contact callback may remove this node from the scene; it must outlive the frame's step.
    const eng::RefPtr<LHGameWorldNode> alive(this);
    b2World* world = getBox2dWorld();
    float remaining = dt;
    int count = 0;
    while (remaining > 0.0f && count < maxSteps_) {
        float sub = std::min(remaining, fixedTimeStep_);
        remaining -= sub;
        if (remaining < minimumTimeStep_) {
            sub += remaining;
            remaining = 0.0f;
        }
        world->Step(sub, velocityIterations_, positionIterations_);
        ++count;
        afterStep(dt);
    }
    world->ClearForces();
}

void LHGameWorldNode::afterStep(float)
{
    deliver(scheduledBeginContacts_, true);
    deliver(scheduledEndContacts_, false);
}

void LHGameWorldNode::deliver(std::vector<LHContactInfo>& queue, bool begin)
{
    // By index, re-reading the length: a callback that destroys a node erases its records.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Moved out: a record is read once, and erasing records only moves later ones down.
        const LHContactInfo record = std::move(queue[i]);
        if (!record.nodeA || !record.nodeB || !record.nodeA->getParent() || !record.nodeB->getParent())
            continue;
        // A callback may take this layer out of its scene: asked again for each record.
        LHScene* scene = lhScene();
        if (!scene) continue;
        // The callbacks each see both nodes alive, even after one of them removed a node; A is
        // let go first.
        const eng::RefPtr<eng::Node> aliveB(record.nodeB);
        const eng::RefPtr<eng::Node> aliveA(record.nodeA);
        if (begin) {
            scene->didBeginContact(record);
            scene->didBeginContactBetweenNodes(record.nodeA, record.nodeB, record.contactPoint,
                                               record.impulse);
        } else {
            scene->didEndContact(record);
            scene->didEndContactBetweenNodes(record.nodeA, record.nodeB);
        }
    }
    queue.clear();
}

void LHGameWorldNode::scheduleDidBeginContact(LHContactInfo record)
{
    scheduledBeginContacts_.push_back(std::move(record));
}

void LHGameWorldNode::scheduleDidEndContact(LHContactInfo record)
{
    scheduledEndContacts_.push_back(std::move(record));
}

void LHGameWorldNode::removeScheduledContactsWithNode(eng::Node* node)
{
    eraseRecordsWithNode(scheduledBeginContacts_, node);
    eraseRecordsWithNode(scheduledEndContacts_, node);
}

eng::Vec2 LHGameWorldNode::getGravity()
{
    const b2Vec2 g = getBox2dWorld()->GetGravity();
    return eng::Vec2(g.x, g.y);
}

void LHGameWorldNode::setGravity(const eng::Vec2& gravity)
{
    const LHScene* scene = lhScene();
    b2World* world = getBox2dWorld();
    world->SetGravity(LHBox2dBounds::held(world, scene ? scene->getName() : getName(), LHLimits::kGravity,
                                          b2Vec2(gravity.x, gravity.y)));
}

LHScene* LHGameWorldNode::lhScene() const
{
    return scene_.get([this] { return dynamic_cast<LHScene*>(getScene()); });
}

bool LHGameWorldNode::sceneIsLoading() const
{
    const LHScene* scene = lhScene();
    return scene && scene->isLoading();
}
