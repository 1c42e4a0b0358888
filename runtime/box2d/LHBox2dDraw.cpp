/*
 * Gives b2Draw's pure virtual DrawPoint an empty body for derived drawers.
 */
#include "runtime/box2d/LHBox2dDraw.h"

void LHBox2dDraw::DrawPoint(const b2Vec2&, float, const b2Color&) {}
