#pragma once

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/PngFile.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <gtest/gtest.h>

// A clean director, caches and asset folder for each scene-graph test; log lines captured.
class SceneFixture : public ServicesTest {
protected:
    SceneFixture() { eng::FileUtils::instance().setAssetRoot(assets.path().string()); }

    // A PNG in the asset folder.
    std::string image(const std::string& name, int width, int height,
                      eng::Color4B fill = {255, 255, 255, 255})
    {
        return writePng(assets / name, width, height, fill);
    }

    TempFolder assets;
    eng::LogCapture logs;
};
