#pragma once

#include "engine/scene/Node.h"
#include "runtime/nodes/LHUserPropertyProtocol.h"

#include <memory>
#include <string>

// Makes user-property objects by class name. It knows no class: every answer is null.
class LHUserCustomPropertiesManager {
public:
    static std::unique_ptr<LHUserPropertyProtocol> customClassInstanceWithName(const std::string& className,
                                                                               eng::Node* node);
};
