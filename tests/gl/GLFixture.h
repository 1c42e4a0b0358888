#pragma once

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/platform/SdlView.h"
#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/PngFile.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

// A running scene drawn by the GL renderer into an offscreen view of 768 x 1024 pixels; the
// clear colour is a dark blue that no test draws with. Log lines are captured.
class GLFixture : public ServicesTest {
public:
    static constexpr eng::Color4B kClear{20, 30, 90, 255};

protected:
    void SetUp() override
    {
        eng::FileUtils::instance().setAssetRoot(assets.path().string());
        std::string error;
        view = eng::SdlView::create("gl test", eng::SdlView::Mode::Offscreen, error);
        ASSERT_NE(view, nullptr) << error;
        director.setOpenGLView(view);
        auto gl = std::make_unique<eng::GLRenderer>();
        renderer = gl.get();
        director.setRenderer(std::move(gl));
        director.setClearColor(eng::Color4F::fromBytes(kClear));
        scene = eng::Scene::create();
        director.runWithScene(scene);
    }

    // One frame drawn, read back before any swap.
    eng::Image frame()
    {
        director.tick(1.0f / 60.0f);
        return renderer->readFrame();
    }

    // The pixel at (x, y) in GL points (y up) of a frame of the view's size.
    static eng::Color4B at(const eng::Image& image, int x, int y)
    {
        return image.at(x, image.height - 1 - y);
    }

    // A PNG of one colour in the asset folder.
    std::string image(const std::string& name, int width, int height,
                      eng::Color4B fill = {255, 255, 255, 255})
    {
        return writePng(assets / name, width, height, fill);
    }

    // A PNG whose top half is `top` and bottom half `bottom`, in the asset folder.
    std::string twoTonePng(const std::string& name, int width, int height, eng::Color4B top,
                           eng::Color4B bottom)
    {
        eng::Image image{width, height, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const eng::Color4B c = y < height / 2 ? top : bottom;
                image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        std::string error;
        const std::string path = assets / name;
        if (!eng::writePng(path, image, error)) ADD_FAILURE() << error;
        return path;
    }

    // Pixels of `image` inside [x0, x1) x [y0, y1) (GL points) that differ from the clear colour.
    static int drawnPixels(const eng::Image& image, int x0, int y0, int x1, int y1)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!(at(image, x, y) == kClear)) ++count;
        return count;
    }

    eng::Director& director = eng::Director::instance();
    TempFolder assets;
    eng::LogCapture logs;
    eng::SdlView* view = nullptr;
    eng::GLRenderer* renderer = nullptr;
    eng::Scene* scene = nullptr;
};

// Colours compared channel by channel within a rounding step or two.
inline bool near(eng::Color4B a, eng::Color4B b, int tolerance = 2)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

namespace eng {
// Failure messages show pixels as numbers.
inline std::ostream& operator<<(std::ostream& out, Color4B c)
{
    return out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace eng
