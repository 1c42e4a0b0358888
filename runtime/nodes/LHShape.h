#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHVisualNode.h"

#include <vector>

class LHDrawNode;
class LHScene;

// A filled polygon of a scene file ("LHTexturedShape"): triangles with a position, texture
// coordinate and colour per vertex, drawn by a child draw node, with the texture mapped by the
// editor's coordinates or tiled. Its triangles or its closed outline can make its body.
class LHShape : public LHVisualNode<eng::Node> {
public:
    // The factory's entry for "LHTexturedShape" records; the shape adds itself to `parent`.
    static LHShape* nodeWithDictionary(LHDictionary record, eng::Node* parent);
    // True for a non-null LHShape.
    static bool isLHShape(eng::Node* node);

    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);
    bool isShape() const override { return true; }
    // Builds the draw node, the texture and the triangles; runs before the shape is attached.
    void loadShapeFromDictionary(LHDictionary record, LHScene* scene);

    // Three per triangle in file order, y up, relative to the centre of the content.
    const std::vector<eng::Vec2>& trianglePoints() const { return trianglePoints_; }
    // The outline in file order, y up.
    const std::vector<eng::Vec2>& outlinePoints() const { return outlinePoints_; }
    bool isTileTexture() const { return tileTexture_; }
    eng::Size getTileScale() const { return tileScale_; }
    LHDrawNode* getDrawNode() const { return drawNode_; }

protected:
    const std::vector<eng::Vec2>* bodyTrianglePoints() const override { return &trianglePoints_; }
    const std::vector<eng::Vec2>* bodyChainPoints(bool& closed) const override
    {
        closed = true;
        return &outlinePoints_;
    }

private:
    std::vector<eng::Vec2> trianglePoints_;
    std::vector<eng::Vec2> outlinePoints_;
    bool tileTexture_ = false;
    eng::Size tileScale_;
    LHDrawNode* drawNode_ = nullptr; // a child
};
