#pragma once

#include "engine/director/TransitionScene.h"

namespace eng {

// The incoming scene slides down from above the screen over the outgoing one.
class TransitionSlideInT : public TransitionScene {
public:
    // Null when `scene` is null (the director then logs the refused replacement once).
    static TransitionSlideInT* create(float duration, Scene* scene);
    // Node's init() stays visible beside this one.
    using TransitionScene::init;
    bool init(float duration, Scene* scene);

protected:
    void apply(float t) override;
    void drawScenes(Renderer* renderer, const Mat4& parentTransform, bool parentDirty) override;

private:
    float height_ = 0.0f;
};

} // namespace eng
