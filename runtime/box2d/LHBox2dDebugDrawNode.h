#pragma once

#include "engine/scene/DrawNode.h"

#include <memory>

class LHBox2dDebug;

// A draw node that owns the debug drawer a physics world can be given (SetDebugDraw).
class LHBox2dDebugDrawNode : public eng::DrawNode {
public:
    static LHBox2dDebugDrawNode* create();

    LHBox2dDebugDrawNode();
    ~LHBox2dDebugDrawNode() override;

    // The drawer, made on first use with 32 points per metre.
    LHBox2dDebug* getDebug();

private:
    std::unique_ptr<LHBox2dDebug> debug_;
};
