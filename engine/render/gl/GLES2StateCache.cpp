/*
 * Remembers the blend function and the enabled vertex arrays last sent to GL, and sends only the
 * differences. This holds only while everyone changes these two through the cache. Texture binding
 * is left to the registry.
 */
#include "engine/render/gl/GLES2StateCache.h"

#include "engine/render/GLProgram.h"
#include "engine/render/gl/GLTextureRegistry.h"

#include <GLES2/gl2.h>

namespace eng {

namespace {

struct AttribSlot {
    unsigned flag;
    GLuint slot;
};

constexpr AttribSlot kAttribSlots[] = {
    {GLStateCache::POSITION, GLProgram::VERTEX_ATTRIB_POSITION},
    {GLStateCache::COLOR, GLProgram::VERTEX_ATTRIB_COLOR},
    {GLStateCache::TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD},
};

} // namespace

void GLES2StateCache::blendFunc(const BlendFunc& blend)
{
    // Until the first call GL's blend state is not known, so that call goes through even if it
    // equals the default blend_.
    if (known_ && blend == blend_) return;
    if (blend == BlendFunc::kDisable) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        // Colour as asked; alpha composited "over", so the frame stays opaque for screenshots.
        glBlendFuncSeparate(blend.src, blend.dst, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    blend_ = blend;
    known_ = true;
}

void GLES2StateCache::bindTexture2D(const Texture2D* texture)
{
    textures_.bind(texture);
}

// Going from position and colour to position, colour and texture coordinate touches one slot.
// attribs_ starts at 0 because a new context has its arrays disabled.
void GLES2StateCache::enableVertexAttribs(unsigned flags)
{
    for (const AttribSlot& a : kAttribSlots) {
        const bool want = (flags & a.flag) != 0;
        if (want == ((attribs_ & a.flag) != 0)) continue;
        if (want)
            glEnableVertexAttribArray(a.slot);
        else
            glDisableVertexAttribArray(a.slot);
    }
    attribs_ = flags;
}

} // namespace eng
