/*
 * Loads a parallax layer from its record: transformation, ratios and children. The layer does not
 * move itself; its parallax reads the ratios and the loaded position.
 */
#include "runtime/camera/LHParallaxLayer.h"

#include "engine/core/Ref.h"
#include "runtime/camera/LHCameraRecordKeys.h"

LHParallaxLayer* LHParallaxLayer::nodeWithDictionary(LHDictionary record, eng::Node* parent)
{
    return eng::create<LHParallaxLayer>(
        [&](LHParallaxLayer* layer) { return layer->initWithDictionary(record, parent); });
}

bool LHParallaxLayer::initWithDictionary(LHDictionary record, eng::Node* parent)
{
    if (!eng::Node::init()) return false;
    if (parent) parent->addChild(this);
    loadGenericInfoFromDictionary(record);
    loadTransformationInfoFromDictionary(record);
    ratioX_ = record.floatForKey(LHCameraKey::kXRatio);
    ratioY_ = record.floatForKey(LHCameraKey::kYRatio);
    loadChildrenFromDictionary(record);
    // Must come after the transformation is loaded, since later placements start from this value.
    initialPosition_ = getPosition();
    return true;
}
