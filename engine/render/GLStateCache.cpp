/*
 * Forwards to one installable slot with a recording fallback; reset() destroys that fallback, so
 * references taken to it earlier must not be used afterwards.
 */
#include "engine/render/GLStateCache.h"

#include "engine/render/InstallableInstance.h"
#include "engine/render/RecordingGLStateCache.h"

namespace eng {

namespace {
using Installed = InstallableInstance<GLStateCache, RecordingGLStateCache>;
} // namespace

GLStateCache& GLStateCache::instance()
{
    return Installed::get();
}

void GLStateCache::setInstance(GLStateCache* cache)
{
    Installed::set(cache);
}

void GLStateCache::reset()
{
    Installed::reset();
}

} // namespace eng
