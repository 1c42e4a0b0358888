#include "runtime/nodes/LHNodeHandle.h"

#include "engine/scene/Node.h"
#include "runtime/nodes/LHNodeProtocol.h"

LHNodeHandle::~LHNodeHandle()
{
    reset();
}

void LHNodeHandle::reset(eng::Node* node)
{
    LHNodeProtocol* protocol = LHNodeProtocol::LHGetNodeProtocol(node);
    if (protocol == protocol_) return;
    if (protocol_) protocol_->forgetHandle(this);
    protocol_ = protocol;
    node_ = protocol ? node : nullptr;
    if (protocol_) protocol_->rememberHandle(this);
}

eng::Node* LHNodeHandle::get() const
{
    return node_ && node_->getScene() ? node_ : nullptr;
}

void LHNodeHandle::nodeDestroyed()
{
    node_ = nullptr;
    protocol_ = nullptr;
}
