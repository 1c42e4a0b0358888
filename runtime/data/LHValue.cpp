/*
 * Each overload fills one field of a new box and returns it autoreleased; keeping it requires a
 * retain.
 */
#include "runtime/data/LHValue.h"

LHValue* LHValue::create(const eng::Vec2& point)
{
    LHValue* box = new LHValue();
    box->point_ = point;
    return eng::autoreleased(box);
}

LHValue* LHValue::create(const eng::Color4F& color)
{
    LHValue* box = new LHValue();
    box->color_ = color;
    return eng::autoreleased(box);
}
