#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "runtime/data/LHDictionary.h"
#include "runtime/nodes/LHNodeProtocol.h"
#include "runtime/scene/LHSceneLayerLink.h"

// A layer over or behind the playing field; it stays fixed at (0, 0) in the scene.
class LHLayerNode : public eng::Node, public LHNodeProtocol, public LHSceneLayerLink {
public:
    // Generic info, attach to `parent`, the origin, children.
    virtual bool initWithDictionary(LHDictionary record, eng::Node* parent);

protected:
    // The factory entry of each layer kind; null on failure.
    template <class Kind> static Kind* layerWithDictionary(LHDictionary record, eng::Node* parent)
    {
        return eng::create<Kind>([&](Kind* layer) { return layer->initWithDictionary(record, parent); });
    }
};
