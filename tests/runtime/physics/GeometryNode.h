#pragma once

#include "engine/scene/Node.h"
#include "runtime/nodes/LHVisualNode.h"

#include <vector>

class LHScene;

// A visual node kind that hands its body the triangle list and line that textured shapes and
// beziers give theirs (node points, y up).
class GeometryNode : public LHVisualNode<eng::Node> {
public:
    // Attached to `parent` at `position` (anchor at the origin, no content size).
    static GeometryNode* create(eng::Node* parent, const eng::Vec2& position);
    // Builds a static body of shape `kind` with a solid fixture named `name`.
    void buildBody(int kind, LHScene* scene, const char* name = "geometry");

    std::vector<eng::Vec2> triangles;
    std::vector<eng::Vec2> line;
    bool closed = false;

protected:
    const std::vector<eng::Vec2>* bodyTrianglePoints() const override
    {
        return triangles.empty() ? nullptr : &triangles;
    }
    const std::vector<eng::Vec2>* bodyChainPoints(bool& isClosed) const override
    {
        isClosed = closed;
        return line.empty() ? nullptr : &line;
    }
};
