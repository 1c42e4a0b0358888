/*
 * Builds a bezier node record by turning y-up points into y-down text entries and appending them
 * to the node's point list. The list exists from construction on, so point() can rely on finding
 * it.
 */
#include "tools/scenewriter/BezierRecord.h"

#include "tools/scenewriter/SceneKeys.h"
#include "tools/scenewriter/ValueText.h"
#include "tools/scenewriter/VisualKeys.h"

namespace sw {

namespace {

PlistValue yDown(Point p)
{
    // Only y changes sign: (3, 4) is written as (3, -4).
    return PlistValue::string(pointText({p.x, -p.y}));
}

} // namespace

BezierRecord::BezierRecord(const std::string& name)
    : record_(NodeRecord::ofType(nodetype::kBezier).name(name))
{
    record_.set(key::kPoints, PlistValue::array());
}

BezierRecord& BezierRecord::point(const BezierPoint& p)
{
    PlistValue entry = PlistValue::dict();
    entry.set(visualkey::kMainPoint, yDown(p.main));
    // A missing control point is written as the main point, and the flag beside it records that it
    // was missing.
    entry.set(visualkey::kControl1, yDown(p.in.value_or(p.main)));
    entry.set(visualkey::kHasControl1, PlistValue::boolean(p.in.has_value()));
    entry.set(visualkey::kControl2, yDown(p.out.value_or(p.main)));
    entry.set(visualkey::kHasControl2, PlistValue::boolean(p.out.has_value()));
    // The list is copied out, extended and stored back, so entries keep the order of the calls.
    PlistValue list = *record_.value().find(key::kPoints);
    list.add(std::move(entry));
    record_.set(key::kPoints, std::move(list));
    return *this;
}

BezierRecord& BezierRecord::closed(bool closed)
{
    record_.set(visualkey::kClosed, PlistValue::boolean(closed));
    return *this;
}

} // namespace sw
