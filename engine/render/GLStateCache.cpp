#include "engine/render/GLStateCache.h"

#include "engine/render/RecordingGLStateCache.h"

namespace eng {

namespace {
GLStateCache* installed = nullptr;
} // namespace

GLStateCache& GLStateCache::instance()
{
    static RecordingGLStateCache recording;
    return installed ? *installed : recording;
}

void GLStateCache::setInstance(GLStateCache* cache)
{
    installed = cache;
}

} // namespace eng
