/*
 * Answers the weakly held node only while it stands in a scene.
 */
#include "runtime/nodes/LHNodeHandle.h"

#include "engine/scene/Node.h"

eng::Node* LHNodeHandle::get() const
{
    eng::Node* node = node_.get();
    return node && node->getScene() ? node : nullptr;
}
