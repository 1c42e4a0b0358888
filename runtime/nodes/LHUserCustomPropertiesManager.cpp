/*
 * Answers null whatever the class name or node, creating nothing.
 */
#include "runtime/nodes/LHUserCustomPropertiesManager.h"

std::unique_ptr<LHUserPropertyProtocol>
LHUserCustomPropertiesManager::customClassInstanceWithName(const std::string& className, eng::Node* node)
{
    return nullptr;
}
