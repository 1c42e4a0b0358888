/*
 * Translates the engine's filter and wrap settings into the GL constants that glTexParameteri
 * takes; a wrap that is not a repeat becomes clamp to edge.
 */
#pragma once

#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

namespace eng {

// GL values of the engine's texture parameters.
inline GLint glFilter(TexFilter filter)
{
    return filter == TexFilter::Nearest ? GL_NEAREST : GL_LINEAR;
}

inline GLint glWrap(TexWrap wrap)
{
    switch (wrap) {
    case TexWrap::Repeat:
        return GL_REPEAT;
    case TexWrap::MirroredRepeat:
        return GL_MIRRORED_REPEAT;
    case TexWrap::ClampToEdge:
        break;
    }
    return GL_CLAMP_TO_EDGE;
}

} // namespace eng
