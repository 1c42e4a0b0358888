/*
 * Turns a path record into sampled points and strokes. Two neighbouring point records give one
 * cubic curve, which is evaluated at even steps of t; a sample is stroked to the one before it and
 * appended to the line points. Sampling comes before the physics step, since the body's chain
 * reads those same points.
 */
#include "runtime/nodes/LHBezier.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "runtime/data/LHArray.h"
#include "runtime/nodes/LHNodeRecordKeys.h"
#include "runtime/nodes/LHVisualMessages.h"
#include "runtime/nodes/LHVisualRecordKeys.h"
#include "runtime/scene/LHScene.h"
#include "runtime/util/LHLimits.h"

namespace {

// Half the width of the stroke, points.
constexpr float kStrokeRadius = 1.0f;

} // namespace

// The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125, and at t = 0 the
// start point alone counts. A t slightly above 1 is not clamped and runs just past the end.
eng::Vec2 LHPointOnCurve(const eng::Vec2& start, const eng::Vec2& control1, const eng::Vec2& control2,
                         const eng::Vec2& end, const float& t)
{
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * t * u * u;
    const float c = 3.0f * t * t * u;
    const float d = t * t * t;
    return {a * start.x + b * control1.x + c * control2.x + d * end.x,
            a * start.y + b * control1.y + c * control2.y + d * end.y};
}

LHBezier* LHBezier::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHBezier>(
        [&](LHBezier* bezier) { return bezier->initWithDictionary(record, parent); });
}

bool LHBezier::isLHBezier(eng::Node* node)
{
    return dynamic_cast<LHBezier*>(node) != nullptr;
}

bool LHBezier::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::DrawNode::init()) return false;
    loadGenericInfoFromDictionary(record);
    // A size from the record is dropped, so that children are placed from the node's origin: the
    // half of the parent's size added to their position is zero.
    setContentSize(eng::Size());
    loadShapeFromDictionary(record);
    if (parent) parent->addChild(this);
    loadTransformationInfoFromDictionary(record);
    loadPhysicsFromDictionary(record.dictForKey(LHKey::kNodePhysics), LHScene::sceneOf(parent));
    loadChildrenFromDictionary(record);
    createAnimationsFromDictionary(record);
    return true;
}

void LHBezier::loadShapeFromDictionary(LHDictionary record)
{
    const eng::Color3B c = record.colorForKey(LHKey::kColorOverlay);
    const eng::Color4F color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f,
                             record.floatForKey(LHKey::kAlpha) / 255.0f};
    const LHArray points = record.arrayForKey(LHVisualKey::kPoints);
    // Every point gives a curve of samples, strokes and chain vertices.
    std::size_t count = points.count();
    if (count > static_cast<std::size_t>(LHLimits::kMaximumBezierPoints)) {
        eng::log(LHVisualMessages::kBezierTooManyPoints, getName().c_str(), count,
                 LHLimits::kMaximumBezierPoints);
        count = static_cast<std::size_t>(LHLimits::kMaximumBezierPoints);
    }
    // Three points give two curves, or three when closed; a single point or none gives no samples.
    for (std::size_t i = 1; i < count; ++i)
        sampleCurve(points.dictAtIndex(i - 1), points.dictAtIndex(i), color);
    if (record.boolForKey(LHVisualKey::kClosed) && count >= 2)
        sampleCurve(points.dictAtIndex(count - 1), points.dictAtIndex(0), color);
}

void LHBezier::sampleCurve(LHDictionary from, LHDictionary to, const eng::Color4F& color)
{
    // A missing handle falls back to its own end of the curve; with both missing the curve is a
    // straight line.
    const eng::Vec2 start = from.pointForKey(LHVisualKey::kMainPoint);
    const eng::Vec2 control1 =
        from.boolForKey(LHVisualKey::kHasControl2) ? from.pointForKey(LHVisualKey::kControl2) : start;
    const eng::Vec2 end = to.pointForKey(LHVisualKey::kMainPoint);
    const eng::Vec2 control2 =
        to.boolForKey(LHVisualKey::kHasControl1) ? to.pointForKey(LHVisualKey::kControl1) : end;
    // The loop's bound lies one step above 1, because the summed t can end a little over 1 and the
    // end sample would otherwise be lost.
    const float step = 1.0f / kStepsPerCurve;
    // Accumulated in single precision: 25 samples, the last just past t = 1.
    for (float t = 0.0f; t <= 1.0f + step; t = step + t) {
        const eng::Vec2 p = LHPointOnCurve(start, control1, control2, end, t);
        // The record's y grows downwards and the node's upwards, so (10, 20) becomes (10, -20).
        const eng::Vec2 sample(p.x, -p.y);
        // The previous sample carries over from the curve before, joining the curves.
        if (!linePoints_.empty()) drawSegment(linePoints_.back(), sample, kStrokeRadius, color);
        linePoints_.push_back(sample);
    }
}
