/*
 * Overwrites the state on each call and counts blend and bind calls even when the value is
 * unchanged, so redundant calls show up in the counters.
 */
#include "engine/render/RecordingGLStateCache.h"

namespace eng {

void RecordingGLStateCache::blendFunc(const BlendFunc& blend)
{
    blend_ = blend;
    ++blendCalls_;
}

void RecordingGLStateCache::bindTexture2D(const Texture2D* texture)
{
    texture_ = texture;
    ++bindCalls_;
}

void RecordingGLStateCache::enableVertexAttribs(unsigned flags)
{
    attribs_ = flags;
}

void RecordingGLStateCache::reset()
{
    blend_ = BlendFunc::kDisable;
    texture_ = nullptr;
    attribs_ = 0;
    blendCalls_ = 0;
    bindCalls_ = 0;
}

} // namespace eng
