#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class Renderer;
class Scene;
class Touch;
class WeakNode;

// The scene-graph node: a transform, a content rectangle, children and a life cycle.
// Subclasses that override one overload of setPosition or setScale should add
// `using Node::setPosition; using Node::setScale;` so the plain overloads stay visible.
class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    // Position of the anchor point in the parent's space, points.
    virtual void setPosition(const Vec2& position);
    // Forwards to the virtual setPosition(const Vec2&).
    void setPosition(float x, float y);
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Degrees, clockwise, about the anchor point.
    virtual void setRotation(float degreesCW);
    float getRotation() const { return rotation_; }

    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    virtual void setScale(float sx, float sy);
    // Sets both fields directly, without calling the virtual X/Y or two-value setters.
    void setScale(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The X scale.
    float getScale() const { return scaleX_; }

    // Fractions of the content size; (0,0) is the bottom-left corner.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // When set, the position places the bottom-left corner instead of the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Drawing order among siblings; ties keep the order in which they were added.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Order of this node's commands in the renderer's queue.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    void setName(const std::string& name);
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Children of a cascading node are drawn with this node's displayed opacity multiplied in.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Own opacity times the displayed opacity of a cascading parent.
    std::uint8_t getDisplayedOpacity() const;

    // The content rectangle mapped into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Adds with the child's current local z-order. A child that has a parent already is refused.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, const std::string& name);
    void addChild(Node* child, int localZ, int tag);
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // Leaves the stage when running, stops actions and timers when `cleanup`, then releases it.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;
    // This node as a scene, or null when it is none; answered without a cast.
    virtual Scene* asScene() { return nullptr; }
    // Rises whenever any node anywhere gains or loses a child, has its children reordered or is
    // renamed: a search over a tree answers the same while it stands still, so a cache of one
    // keeps its answer until then.
    static std::uint64_t graphRevision() { return graphRevision_; }
    // True between onEnter and onExit.
    bool isRunning() const { return running_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Entering the stage resumes timers, actions and listeners; leaving pauses them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions and timers of this node and its descendants.
    virtual void cleanup();

    // Draws this node and its children into `renderer`, which may be null: then nothing is
    // drawn and no child is visited. `parentTransform` maps the parent's space to the world.
    // `parentDirty` is passed down for overriders; the transform is recomputed at every visit.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, bool parentDirty);
    // Queues this node's own commands; `transform` maps its space to the world.
    virtual void draw(Renderer* renderer, const Mat4& transform);

    // Per-frame update, called once scheduleUpdate() was asked for.
    virtual void update(float dt);
    void scheduleUpdate();
    void unscheduleUpdate();
    // Repeats every `interval` seconds (0: every frame) under `key`.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Runs once after `delay` seconds; a pending request of the same key keeps its first deadline.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Starts `action` on this node; answers it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t getNumberOfRunningActions() const;

    // Pauses or resumes this node's timers, updates, actions and listeners.
    void pause();
    void resume();

    Node();
    ~Node() override;

protected:
    // The children sorted by (local z, arrival), as the next visit will draw them.
    void sortAllChildren();

private:
    friend class WeakNode;

    Vec2 position_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;

    int localZ_ = 0;
    float globalZ_ = 0.0f;
    std::uint64_t arrival_ = 0;
    std::string name_;
    int tag_ = -1;
    bool visible_ = true;
    Color3B color_ = Color3B::WHITE;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenUnsorted_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    // Cleared when the node goes.
    std::vector<WeakNode*> weakNodes_;

    inline static std::uint64_t graphRevision_ = 1; // one thread: the engine's
};

} // namespace eng
