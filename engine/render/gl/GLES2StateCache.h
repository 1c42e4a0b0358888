#pragma once

#include "engine/render/GLStateCache.h"

namespace eng {

class GLTextureRegistry;

// The state cache on a live GL ES 2 context: calls that would not change anything are skipped.
class GLES2StateCache : public GLStateCache {
public:
    explicit GLES2StateCache(GLTextureRegistry& textures) : textures_(textures) {}

    void blendFunc(const BlendFunc& blend) override;
    void bindTexture2D(const Texture2D* texture) override;
    void enableVertexAttribs(unsigned flags) override;

private:
    GLTextureRegistry& textures_;
    bool known_ = false;
    BlendFunc blend_;
    unsigned attribs_ = 0;
};

} // namespace eng
