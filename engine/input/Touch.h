#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace eng {

// One finger (or the mouse's left button) from began to ended. Locations are in GL points
// (y up, the visible area's coordinates); view locations are window pixels, y down.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& viewPoint, const Vec2& glPoint);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    const Vec2& getLocationInView() const { return viewLocation_; }
    const Vec2& getPreviousLocationInView() const { return previousView_; }
    Vec2 getDelta() const { return location_ - previous_; }

    // The finger moved: the current location becomes the previous one.
    void moveTo(const Vec2& viewPoint, const Vec2& glPoint);

    Touch() = default;
    bool init(int id, const Vec2& viewPoint, const Vec2& glPoint);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 viewLocation_, previousView_;
};

} // namespace eng
