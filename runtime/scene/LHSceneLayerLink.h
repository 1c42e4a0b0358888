#pragma once

class LHScene;

// Part of each layer kind a scene keeps a plain pointer to (game world, UI, back UI): the layer
// tells that scene when it is destroyed, and the scene unlinks the layers it still caches when
// it goes itself, so that neither side ever holds a freed pointer.
class LHSceneLayerLink {
public:
    LHSceneLayerLink() = default;
    LHSceneLayerLink(const LHSceneLayerLink&) = delete;
    LHSceneLayerLink& operator=(const LHSceneLayerLink&) = delete;

    // A scene linked before is told to forget this layer first; null unlinks.
    void linkToScene(LHScene* scene);

protected:
    ~LHSceneLayerLink();

private:
    LHScene* scene_ = nullptr;
};
