#pragma once

#include "engine/core/Ref.h"

// Two-phase creation of a runtime node: allocates Kind, runs `init` on it and autoreleases it.
// When `init` fails the creator's reference is dropped (a parent that took the node keeps its
// own) and the answer is null.
template <class Kind, class Init> Kind* createNode(Init init)
{
    Kind* node = new Kind();
    if (!init(node)) {
        node->release();
        return nullptr;
    }
    return eng::autoreleased(node);
}
