#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/DrawNode.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHVisualNode.h"

#include <vector>

// A path of a scene file ("LHBezier"): cubic curves through the records of its "points",
// optionally closed, stroked once at load time as thin segments and kept as sampled points,
// along which its body can be an open chain.
class LHBezier : public LHVisualNode<eng::DrawNode> {
public:
    // Samples per curve beyond the first: t advances by 1 / kStepsPerCurve.
    static constexpr float kStepsPerCurve = 24.0f;

    // The factory's entry for "LHBezier" records; the path adds itself to `parent`.
    static LHBezier* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // True for a non-null LHBezier.
    static bool isLHBezier(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isBezier() const override { return true; }
    // Samples and strokes the curves of the record.
    void loadShapeFromDictionary(LHDictionary record);

    // Every sample of every curve in drawing order, y up, in the node's space (a copy).
    std::vector<eng::Vec2> linePoints() const { return linePoints_; }

protected:
    const std::vector<eng::Vec2>* bodyChainPoints(bool& closed) const override
    {
        closed = false;
        return &linePoints_;
    }

private:
    void sampleCurve(LHDictionary from, LHDictionary to, const eng::Color4F& color);

    std::vector<eng::Vec2> linePoints_;
};

// The cubic Bezier point at `t`, per coordinate in single precision.
eng::Vec2 LHPointOnCurve(const eng::Vec2& start, const eng::Vec2& control1, const eng::Vec2& control2,
                         const eng::Vec2& end, const float& t);
