#pragma once

#include "engine/director/TransitionScene.h"

#include <cstdint>

namespace eng {

// Fades the outgoing scene to black during the first half, then the incoming scene in from
// black during the second.
class TransitionFade : public TransitionScene {
public:
    // Null when `scene` is null (the director then logs the refused replacement once).
    static TransitionFade* create(float duration, Scene* scene);
    // Node's init() stays visible beside this one.
    using TransitionScene::init;
    bool init(float duration, Scene* scene);

    // Opacity of the black cover, 0 to 255.
    std::uint8_t getCoverOpacity() const { return coverOpacity_; }
    // Which scene shows under the cover now.
    Scene* getShownScene() const;

protected:
    void apply(float t) override;
    void drawScenes(Renderer* renderer, const Mat4& parentTransform, bool parentDirty) override;

private:
    std::uint8_t coverOpacity_ = 0;
};

} // namespace eng
