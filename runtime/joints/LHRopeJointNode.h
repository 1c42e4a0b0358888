#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "runtime/joints/LHJointNode.h"

#include <cstdint>
#include <functional>
#include <vector>

class LHDrawNode;
class b2Body;

// A rope between two nodes ("LHRopeJoint"): keeps the anchors no farther apart than its length
// and, when the record asks, is drawn every frame as the catenary of that length between them.
// A swipe that crosses a cuttable rope cuts it into two halves, each hanging from its node and
// ending in a small free body at the cut; the halves may fade out, after which the rope node
// removes itself. Points are in the rope node's space unless said otherwise.
class LHRopeJointNode : public LHJointNode {
public:
    // Milliseconds; the fade reads it.
    using Clock = std::function<std::int64_t()>;

    // The factory's entry for "LHRopeJoint" records; the node adds itself to `parent`.
    static LHRopeJointNode* nodeWithDictionary(LHDictionary record, eng::Node* parent);

    bool isRopeJointNode() const override { return true; }
    bool canBeCut() const { return canBeCut_; }
    // Cuts the rope at the first crossing of the segment a-b (world space) along its polyline.
    // A rope is cut at most once, and only while it holds its joint.
    void cutWithLineFromPointA(const eng::Vec2& a, const eng::Vec2& b);
    // Destroys the cut bodies and the span joint, then the rope joint, unless the world is going.
    void shouldRemoveJoint();
    // Draws the rope or its halves and runs the fade; nothing while a node is missing.
    void visit(eng::Renderer* renderer, const eng::Mat4& parentTransform, bool parentDirty) override;

    // The catenary polyline from a to b, left to right in the rope frame; `flipped` (may be null)
    // tells whether it runs from b to a. No samples without a horizontal span or segments.
    std::vector<eng::Vec2> ropePointsFromPointA(eng::Vec2 a, eng::Vec2 b, float length, float segments,
                                                bool* flipped) const;
    // Whole degrees from straight down to the scene's gravity; 0 without one.
    int gravityDirectionAngle() const;
    // p2 - k, p2 + k, p1 - k, p1 + k, k the left normal of p1 -> p2 of length thickness / 2.
    static std::vector<eng::Vec2> thickLinePointsFrom(eng::Vec2 p1, eng::Vec2 p2, float thickness);
    // (left, right) pairs seen from anchor A, one per polyline point but the next-to-last.
    static std::vector<eng::Vec2> shapePointsFromRopePoints(const std::vector<eng::Vec2>& points,
                                                            float thickness, bool flipped);
    // Fills `node` with the strip of the catenary from a to b, textured along the rope's length.
    void drawRopeShape(LHDrawNode* node, eng::Vec2 a, eng::Vec2 b, float length, int segments) const;

    float getLength() const { return length_; }
    float getThickness() const { return thickness_; }
    int getSegments() const { return segments_; }
    eng::Vec2 getUvRepetitions() const { return uvRepetitions_; }
    const eng::Color4F& getColor() const { return color_; }
    float getAlpha() const { return alpha_; }
    LHDrawNode* getRopeShape() const { return ropeShape_; }
    LHDrawNode* getCutShapeA() const { return cutShapeA_; }
    LHDrawNode* getCutShapeB() const { return cutShapeB_; }
    b2Body* getCutBodyA() const { return cutBodyA_; }
    b2Body* getCutBodyB() const { return cutBodyB_; }
    b2Joint* getCutJointA() const { return cutJointA_; }
    b2Joint* getCutJointB() const { return cutJointB_; }
    b2Joint* getSpanJoint() const { return spanJoint_; }
    float getCutLengthA() const { return cutLengthA_; }
    float getCutLengthB() const { return cutLengthB_; }
    // The fade's clock; the wall clock by default.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    void jointDestroyedByWorld(b2Joint* joint) override;
    void worldDestroyed() override;

protected:
    ~LHRopeJointNode() override;
    void loadKindInfoFromDictionary(LHDictionary record) override;
    b2Joint* createKindJoint(const LHBox2dJoints::Ends& ends) override;

private:
    // Gives up the joint and hangs two halves from the nodes, cut at `cut`, `travelled` points
    // along the polyline.
    void cutAt(eng::Vec2 cut, float travelled, bool flipped);
    void splitRopeShape();
    // Where a cut body stands, in the rope node's anchor-relative (or plain) space.
    eng::Vec2 cutBodyPoint(b2Body* body, bool anchorRelative);
    // Runs the fade; true when it has finished and the rope goes.
    bool fade();

    float thickness_ = 0;
    int segments_ = 0;
    bool canBeCut_ = false;
    float fadeOutDelay_ = 0;
    bool removeAfterCut_ = false;
    float length_ = 0;
    eng::Vec2 uvRepetitions_;
    eng::Color4F color_;
    float alpha_ = 0;
    // Children of this node while they stand.
    LHDrawNode* ropeShape_ = nullptr;
    LHDrawNode* cutShapeA_ = nullptr;
    LHDrawNode* cutShapeB_ = nullptr;
    b2Joint* cutJointA_ = nullptr;
    b2Joint* cutJointB_ = nullptr;
    b2Joint* spanJoint_ = nullptr;
    b2Body* cutBodyA_ = nullptr;
    b2Body* cutBodyB_ = nullptr;
    std::int64_t cutTime_ = -1;
    float cutLengthA_ = 0;
    float cutLengthB_ = 0;
    bool removing_ = false;
    Clock clock_;
};
