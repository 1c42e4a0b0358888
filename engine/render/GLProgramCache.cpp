/*
 * Hands out the two built-in programs, matched by exact name, from one cache built on first use;
 * the pointers stay valid as long as it.
 */
#include "engine/render/GLProgramCache.h"

namespace eng {

GLProgramCache& GLProgramCache::instance()
{
    static GLProgramCache cache;
    return cache;
}

const GLProgram* GLProgramCache::getGLProgram(const std::string& name) const
{
    if (name == positionColor_.getName()) return &positionColor_;
    if (name == positionTextureColor_.getName()) return &positionTextureColor_;
    return nullptr;
}

} // namespace eng
