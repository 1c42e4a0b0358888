#pragma once

#include "engine/scene/Node.h"

namespace eng {

// A full-screen container: content size is the visible size at creation.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace eng
