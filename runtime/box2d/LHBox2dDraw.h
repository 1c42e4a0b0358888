#pragma once

#include <box2d/box2d.h>

// Base of the runtime's debug drawers: Box2D 2.4 made DrawPoint a required operation, which the
// runtime never uses, so it draws nothing here.
class LHBox2dDraw : public b2Draw {
public:
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
};
