#pragma once

#include "engine/render/GLStateCache.h"

namespace eng {

// Keeps the latest state set and how often each call came, for headless runs and tests.
class RecordingGLStateCache : public GLStateCache {
public:
    void blendFunc(const BlendFunc& blend) override;
    void bindTexture2D(const Texture2D* texture) override;
    void enableVertexAttribs(unsigned flags) override;

    const BlendFunc& currentBlend() const { return blend_; }
    const Texture2D* boundTexture() const { return texture_; }
    unsigned enabledAttribs() const { return attribs_; }
    int blendCalls() const { return blendCalls_; }
    int bindCalls() const { return bindCalls_; }
    void reset();

private:
    BlendFunc blend_ = BlendFunc::kDisable;
    const Texture2D* texture_ = nullptr;
    unsigned attribs_ = 0;
    int blendCalls_ = 0;
    int bindCalls_ = 0;
};

} // namespace eng
