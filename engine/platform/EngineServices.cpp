/*
 * Returns the engine's process-wide services to their start state in a fixed order, with the
 * scenes first and the autorelease pool last.
 */
#include "engine/platform/EngineServices.h"

#include "engine/audio/Audio.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/data/FileUtils.h"
#include "engine/data/Settings.h"
#include "engine/director/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/AdsBridge.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"

namespace eng {

void resetEngineServices()
{
    // The scenes go first: their nodes may still reach the caches and services while they leave.
    Director::instance().reset();
    SpriteFrameCache::instance().reset();
    TextureCache::instance().reset();
    TextRasterizer::instance().reset();
    Label::forgetMissingFontNotices();
    FileUtils::instance().reset();
    Settings::instance().reset();
    Clock::instance().reset();
    Audio::reset();
    AdsBridge::reset();
    GLStateCache::reset();
    GLDevice::reset();
    // Last, so that whatever the resets above put into the pool is let go before this returns
    // instead of being carried into the next test case.
    AutoreleasePool::current().drain();
}

} // namespace eng
