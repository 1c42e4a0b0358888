/*
 * Relinks a layer, making its previous scene forget it.
 */
#include "runtime/scene/LHSceneLayerLink.h"

#include "runtime/scene/LHScene.h"

void LHSceneLayerLink::linkToScene(LHScene* scene)
{
    if (scene == scene_) return;
    LHScene* previous = scene_;
    // Set before forgetLayer runs, so a nested call with the same scene returns at once.
    scene_ = scene;
    if (previous) previous->forgetLayer(this);
}

LHSceneLayerLink::~LHSceneLayerLink()
{
    linkToScene(nullptr);
}
