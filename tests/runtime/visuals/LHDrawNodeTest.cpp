/*
 * Follows the triangle draw node from the arrays it is given to the GL calls it causes. A visit
 * queues a command in the renderer and render() carries it out, so a test can change GL state, or
 * even destroy the node, before the draw takes place. Recording versions of the GL device and
 * state cache stand in for the real ones during each test, which then compares the recorded calls,
 * blend function, texture and attributes. The vertex count is checked on the node and in the
 * renderer.
 */
#include "runtime/nodes/LHDrawNode.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/render/GLDevice.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLStateCache.h"
#include "engine/render/RecordingGLDevice.h"
#include "engine/render/RecordingGLStateCache.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/TextureCache.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tests/support/SwappedService.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using eng::Vec2;

// A draw node drawn into a recording renderer, with the GL calls and state recorded.
class LHDrawNodeTest : public SceneTestFixture {
protected:
    // The recorders are members of the fixture, so they are already in place when this runs, and
    // creating the node cannot reach a real GL device.
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        node = LHDrawNode::create();
        ASSERT_NE(node, nullptr);
    }
    // One frame of the node alone.
    void drawFrame()
    {
        node->visit(&renderer, eng::Mat4(), false);
        renderer.render();
    }
    eng::Texture2D* texture()
    {
        // The image has to be on disk before the cache is asked for it. The fixture keeps no
        // reference of its own to the texture returned.
        writePng("images/tile.png", 8, 8);
        return eng::TextureCache::instance().addImage("images/tile.png");
    }
    // Matches the whole recorded text, arguments included, so "drawTriangles 0 3" does not match a
    // draw of 6. It says nothing about order or repetition, and a test of several frames must
    // reset the device between them.
    bool called(const std::string& call) const
    {
        const auto& calls = device->calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The x value is the index, which keeps the points distinct. Callers use the list for its
    // length, not for the shape it draws.
    static std::vector<Vec2> points(std::size_t n)
    {
        std::vector<Vec2> list;
        for (std::size_t i = 0; i < n; ++i)
            list.emplace_back(static_cast<float>(i), static_cast<float>(i % 3));
        return list;
    }

    SwappedService<eng::GLDevice, eng::RecordingGLDevice> device;
    SwappedService<eng::GLStateCache, eng::RecordingGLStateCache> state;
    eng::RecordingRenderer renderer;
    LHDrawNode* node = nullptr;
};

struct ArrayCase {
    const char* name;
    std::size_t points;
    std::size_t texCoords;
    std::size_t colors;
    int drawn; // vertices of whole triangles that all three arrays give
};

class LHDrawNodeArrays : public LHDrawNodeTest, public ::testing::WithParamInterface<ArrayCase> {};

TEST_P(LHDrawNodeArrays, DrawsWholeTrianglesOnlyAndCountsThem)
{
    const ArrayCase& c = GetParam();
    node->setShapeTriangles(points(c.points), points(c.texCoords),
                            std::vector<eng::Color4F>(c.colors, eng::Color4F{1, 0, 0, 1}));
    drawFrame();
    EXPECT_EQ(node->getVertexCount(), c.drawn);
    EXPECT_TRUE(called("drawTriangles 0 " + std::to_string(c.drawn)));
    EXPECT_EQ(renderer.drawnBatches(), 1u);
    EXPECT_EQ(renderer.drawnVertices(), static_cast<unsigned>(c.drawn));
}

// The shortest array decides, rounded down to a multiple of 3: lengths 9, 5 and 9 leave 5 usable
// vertices, so one triangle of 3 is drawn. Empty arrays still issue a draw of 0 vertices, which
// counts as a batch.
INSTANTIATE_TEST_SUITE_P(Lengths, LHDrawNodeArrays,
                         ::testing::Values(ArrayCase{"SixPointsAreTwoTriangles", 6, 6, 6, 6},
                                           ArrayCase{"TrailingIncompleteTriangleIsSkipped", 7, 7, 7, 6},
                                           ArrayCase{"ShortColourArrayLimitsTheTriangles", 6, 6, 4, 3},
                                           ArrayCase{"ShortTexCoordArrayLimitsTheTriangles", 9, 5, 9, 3},
                                           ArrayCase{"EmptyArraysDrawNothingButCountABatch", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHDrawNodeTest, ValuesAreCopiedInOrderAndTheOneColourFormColoursEveryVertex)
{
    const std::vector<Vec2> where{{0, 0}, {10, 0}, {0, 10}};
    const std::vector<Vec2> uv{{0, 0}, {1, 0}, {0, 1}};
    node->setShapeTriangles(where, uv, eng::Color4F{0, 1, 0, 0.5f});
    EXPECT_EQ(node->getPositions(), where);
    EXPECT_EQ(node->getTexCoords(), uv);
    // The single colour is expanded to one entry per position, so three vertices give three equal
    // colours.
    EXPECT_EQ(node->getColors(), std::vector<eng::Color4F>(3, eng::Color4F{0, 1, 0, 0.5f}));
}

TEST_F(LHDrawNodeTest, ANewNodeBlendsPremultipliedAndFillingItSwitchesToStraightAlpha)
{
    EXPECT_EQ(node->getBlendFunc(), eng::BlendFunc::kAlphaPremultiplied);
    // Set before filling on purpose: setShapeTriangles() overwrites it, so a caller that wants its
    // own blending must set it after filling the node.
    node->setBlendFunc(eng::BlendFunc::kAdditive);
    node->setShapeTriangles(points(3), points(3), eng::Color4F{1, 1, 1, 1});
    EXPECT_EQ(node->getBlendFunc(), eng::BlendFunc::kAlphaNonPremultiplied);
}

struct BlendCase {
    const char* name;
    bool textured;
};

class LHDrawNodeBlend : public LHDrawNodeTest, public ::testing::WithParamInterface<BlendCase> {};

// Whatever blending the draw before left, the node draws with its own.
TEST_P(LHDrawNodeBlend, EveryDrawAppliesItsOwnBlendFunction)
{
    if (GetParam().textured) node->setTexture(texture());
    node->setShapeTriangles(points(3), points(3), eng::Color4F{1, 1, 1, 1});
    // Goes straight to the state cache, past the node, as an earlier draw would. It must come
    // before drawFrame(), or it would replace the very value being checked.
    state->blendFunc(eng::BlendFunc::kAdditive);
    drawFrame();
    EXPECT_EQ(state->currentBlend(), eng::BlendFunc::kAlphaNonPremultiplied);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LHDrawNodeBlend,
                         ::testing::Values(BlendCase{"Untextured", false}, BlendCase{"Textured", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LHDrawNodeTest, ATexturedNodeBindsItRepeatsItAndFeedsTextureCoordinatesOnEveryDraw)
{
    eng::Texture2D* tile = texture();
    node->setTexture(tile);
    node->setShapeTriangles(points(6), points(6), eng::Color4F{1, 1, 1, 1});
    for (int frame = 0; frame < 2; ++frame) {
        device->reset();
        // Wrap mode belongs to the texture and outlasts a frame. Setting it back to clamp each
        // time shows that the second draw asks for repeat again and does not rely on the first.
        tile->setWrap(eng::TexWrap::ClampToEdge, eng::TexWrap::ClampToEdge);
        drawFrame();
        EXPECT_TRUE(called("setBoundTextureWrap repeat repeat")) << "frame " << frame;
        EXPECT_TRUE(called("useProgram ShaderPositionTextureColor"));
        // The strides are those of separate, tightly packed arrays: two floats, 8 bytes, per
        // texture coordinate and four floats, 16 bytes, per colour.
        EXPECT_TRUE(called("vertexAttribPointer 2 2 float stride 8"));
        EXPECT_TRUE(called("vertexAttribPointer 1 4 float normalized stride 16"));
        EXPECT_EQ(state->boundTexture(), tile);
        EXPECT_EQ(state->enabledAttribs(),
                  eng::GLStateCache::POSITION | eng::GLStateCache::COLOR | eng::GLStateCache::TEX_COORD);
    }
}

TEST_F(LHDrawNodeTest, TakingTheTextureAwayFallsBackToTheColourProgram)
{
    node->setTexture(texture());
    node->setTexture(nullptr);
    // The program changes as soon as the texture is taken away, before any draw.
    EXPECT_EQ(node->getShaderProgram(), &eng::GLProgramCache::instance().positionColor());
    node->setShapeTriangles(points(3), points(3), eng::Color4F{1, 1, 1, 1});
    drawFrame();
    EXPECT_TRUE(called("useProgram ShaderPositionColor"));
    // The node still holds texture coordinates here, but without a texture they must not be fed to
    // GL, and their attribute stays off.
    EXPECT_FALSE(called("vertexAttribPointer 2 2 float stride 8"));
    EXPECT_EQ(state->enabledAttribs(), eng::GLStateCache::POSITION | eng::GLStateCache::COLOR);
}

TEST_F(LHDrawNodeTest, ClearEmptiesTheNodeButKeepsTheTexture)
{
    eng::Texture2D* tile = texture();
    node->setTexture(tile);
    node->setShapeTriangles(points(6), points(6), eng::Color4F{1, 1, 1, 1});
    node->clear();
    drawFrame();
    EXPECT_EQ(node->getTexture(), tile);
    // A cleared node still issues its draw call, with a count of 0, instead of skipping the frame.
    EXPECT_TRUE(called("drawTriangles 0 0"));
    EXPECT_EQ(renderer.drawnVertices(), 0u);
}

TEST_F(LHDrawNodeTest, AGLErrorAfterTheDrawIsLoggedOnceAndDrawingGoesOn)
{
    node->setShapeTriangles(points(3), points(3), eng::Color4F{1, 1, 1, 1});
    device->setPendingError(0x0502);
    drawFrame();
    EXPECT_EQ(log_.count("OpenGL error 0x0502 in LHDrawNode.cpp onDraw"), 1);
    // The second frame finds no error pending, so the total stays at one line. The renderer's
    // count covers the latest frame only: 3 vertices, not 6 after two frames.
    drawFrame();
    EXPECT_EQ(log_.count("OpenGL error"), 1);
    EXPECT_EQ(renderer.drawnVertices(), 3u);
}

// The queued command outlives the node: it must not draw from freed memory.
TEST_F(LHDrawNodeTest, ANodeDestroyedAfterQueueingLeavesAValidCommand)
{
    // The parent is there so that the draw node can be removed and lose its last reference between
    // the visit and the render. The retain keeps the parent itself alive until the release below.
    eng::Node* holder = eng::Node::create();
    holder->retain();
    LHDrawNode* doomed = LHDrawNode::create();
    holder->addChild(doomed);
    doomed->setShapeTriangles(points(6), points(6), eng::Color4F{1, 1, 1, 1});
    holder->visit(&renderer, eng::Mat4(), false);
    holder->removeAllChildren();
    holder->release();
    // The pool still holds a reference from create(). Without draining it here the node would be
    // alive during render(), and the test would pass without proving anything.
    eng::AutoreleasePool::current().drain();
    renderer.render();
    // The command must therefore reach its 6 vertices without going through the node.
    EXPECT_TRUE(called("drawTriangles 0 6"));
    EXPECT_EQ(renderer.drawnVertices(), 6u);
}

} // namespace
