#pragma once

#include "app/DesignSpace.h"
#include "levels/base/LevelLayout.h"

namespace eng {
class Node;
}

// The press feedback of a level button: after a delay of 0 s it scales to the dip, then back to
// its resting scale, 0.2 s each, both as multiples of the level's design factors. Null: nothing.
void bounceButton(eng::Node* button, LevelLayout::ButtonLook look, const DesignSpace& design);
