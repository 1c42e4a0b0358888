/*
 * Checks what RecordingRenderer records and counts, which fields the RenderCommand factories fill
 * in, and how the current GLStateCache is replaced. Commands wait in a queue until render(), which
 * runs those queued so far in order of global z and starts a new record in draws(). The tests
 * therefore queue first, render, and then read draws() and the counters.
 */
#include "engine/render/RecordingRenderer.h"

#include "engine/render/GLStateCache.h"
#include "engine/render/RecordingGLStateCache.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using eng::BlendFunc;
using eng::Mat4;
using eng::RecordingRenderer;
using eng::RenderCommand;
using eng::Vertex;

// A quad of side 1 with the corners in the order lower left, lower right, upper left, upper right,
// so elements 0 and 3 are opposite corners. The second texture coordinate is 1 at the lower edge
// and 0 at the upper.
std::vector<Vertex> quadAt(float x, float y)
{
    return {Vertex{{x, y}, {0, 1}, {}}, Vertex{{x + 1, y}, {1, 1}, {}}, Vertex{{x, y + 1}, {0, 0}, {}},
            Vertex{{x + 1, y + 1}, {1, 0}, {}}};
}

struct ZOrderCase {
    const char* name;
    std::vector<float> queuedZ;
    std::vector<std::size_t> expectedOrder; // queue positions in execution order
};

class RenderOrderTest : public ::testing::TestWithParam<ZOrderCase> {};

// The commands are alike except for their z, so the test tells them apart by draw.order, the place
// each had in the queue.
TEST_P(RenderOrderTest, RunsCommandsStablySortedByGlobalZ)
{
    RecordingRenderer renderer;
    for (float z : GetParam().queuedZ)
        renderer.addCommand(
            RenderCommand::quads(z, nullptr, BlendFunc::kAlphaPremultiplied, Mat4(), quadAt(0, 0)));
    renderer.render();
    std::vector<std::size_t> order;
    for (const auto& draw : renderer.draws())
        order.push_back(draw.order);
    EXPECT_EQ(order, GetParam().expectedOrder);
    EXPECT_EQ(renderer.queuedCommandCount(), 0u);
}

// In TiesKeepQueueOrder the z values 1, 0, 1, 0 put positions 1 and 3 first and then 0 and 2. Both
// pairs keep the order they were queued in, which an unstable sort would not promise.
INSTANTIATE_TEST_SUITE_P(Cases, RenderOrderTest,
                         ::testing::Values(ZOrderCase{"AllEqualKeepQueueOrder", {0, 0, 0}, {0, 1, 2}},
                                           ZOrderCase{"Descending", {2, 1, 0}, {2, 1, 0}},
                                           ZOrderCase{"TiesKeepQueueOrder", {1, 0, 1, 0}, {1, 3, 0, 2}},
                                           ZOrderCase{"NegativeFirst", {-1, 5, -1, 0}, {0, 2, 3, 1}}),
                         namedBy(&ZOrderCase::name));

TEST(RecordingRendererTest, RecordsWorldVerticesAndCountsBatchesAndVertices)
{
    RecordingRenderer renderer;
    Mat4 moved = Mat4::fromAffine(eng::AffineTransform::translation(10, 20));
    renderer.addCommand(RenderCommand::quads(0, nullptr, BlendFunc::kAdditive, moved, quadAt(1, 2)));
    std::vector<Vertex> triangle = {Vertex{{0, 0}, {}, {}}, Vertex{{1, 0}, {}, {}}, Vertex{{0, 1}, {}, {}}};
    renderer.addCommand(
        RenderCommand::triangles(0, nullptr, BlendFunc::kAlphaNonPremultiplied, Mat4(), triangle));
    renderer.render();

    ASSERT_EQ(renderer.draws().size(), 2u);
    const auto& quad = renderer.draws()[0];
    EXPECT_EQ(quad.kind, RenderCommand::Kind::Quads);
    EXPECT_EQ(quad.blend, BlendFunc::kAdditive);
    // The recorded positions have the transform applied: corner (1, 2) moved by (10, 20) is (11,
    // 22), and the opposite corner (2, 3) is (12, 23).
    EXPECT_EQ(quad.vertices[0].position, eng::Vec2(11, 22));
    EXPECT_EQ(quad.vertices[3].position, eng::Vec2(12, 23));
    // A command without a texture is recorded with an empty path.
    EXPECT_EQ(quad.texturePath, "");
    EXPECT_EQ(renderer.drawnBatches(), 2u);
    // The quad has four corners but is drawn as two triangles, so it counts as 6 vertices. The
    // triangle without indices counts its own 3.
    EXPECT_EQ(renderer.drawnVertices(), 6u + 3u);
}

TEST(RecordingRendererTest, CustomCommandRunsInZOrderAndCountsItsOwnDraws)
{
    RecordingRenderer renderer;
    std::vector<int> ran;
    // Queued first but with the higher z, so it must run second.
    renderer.addCommand(RenderCommand::custom(2, [&] { ran.push_back(2); }));
    renderer.addCommand(RenderCommand::custom(1, [&] {
        ran.push_back(1);
        // A custom command adds nothing to the counters by itself, so a callback that draws has to
        // report it. The totals below come from this callback alone, although both commands appear
        // in draws().
        renderer.addDrawnBatches(1);
        renderer.addDrawnVertices(6);
    }));
    renderer.render();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(renderer.drawnBatches(), 1u);
    EXPECT_EQ(renderer.drawnVertices(), 6u);
    ASSERT_EQ(renderer.draws().size(), 2u);
    EXPECT_EQ(renderer.draws()[0].kind, RenderCommand::Kind::Custom);
}

TEST(RecordingRendererTest, EachRenderStartsAFreshFrame)
{
    RecordingRenderer renderer;
    renderer.addCommand(RenderCommand::quads(0, nullptr, BlendFunc::kAdditive, Mat4(), quadAt(0, 0)));
    renderer.render();
    // The queue is empty by now, so this frame must clear the draws and counters of the one
    // before. It still counts as a frame.
    renderer.render();
    EXPECT_TRUE(renderer.draws().empty());
    EXPECT_EQ(renderer.drawnBatches(), 0u);
    EXPECT_EQ(renderer.frameCount(), 2u);
}

// The callback adds to the queue while the frame is running. The new command must wait, or one
// that queues itself again would keep render() from ending. Here the outer command is drawn and
// the inner one stays queued.
TEST(RecordingRendererTest, CommandQueuedByACustomCallbackWaitsForTheNextFrame)
{
    RecordingRenderer renderer;
    renderer.addCommand(
        RenderCommand::custom(0, [&] { renderer.addCommand(RenderCommand::custom(0, [] {})); }));
    renderer.render();
    EXPECT_EQ(renderer.draws().size(), 1u);
    EXPECT_EQ(renderer.queuedCommandCount(), 1u);
}

TEST(RecordingRendererTest, ClearDropsQueuedCommandsUnrun)
{
    RecordingRenderer renderer;
    bool ran = false;
    renderer.addCommand(RenderCommand::custom(0, [&] { ran = true; }));
    renderer.clear();
    // Rendering after clear() shows that the command is gone and not merely postponed.
    renderer.render();
    EXPECT_FALSE(ran);
}

TEST(RenderCommandTest, GeometryFactoriesKeepEveryFieldTheyAreGiven)
{
    const Mat4 moved = Mat4::fromAffine(eng::AffineTransform::translation(3, 4));
    const RenderCommand quads =
        RenderCommand::quads(2.5f, nullptr, BlendFunc::kAdditive, moved, quadAt(0, 0));
    EXPECT_EQ(quads.kind, RenderCommand::Kind::Quads);
    EXPECT_FLOAT_EQ(quads.globalZ, 2.5f);
    EXPECT_EQ(quads.blend, BlendFunc::kAdditive);
    EXPECT_EQ(quads.modelView.transformPoint({0, 0}), eng::Vec2(3, 4));
    EXPECT_EQ(quads.vertices.size(), 4u);
    EXPECT_TRUE(quads.indices.empty());
    // Without indices, the four corners of a quad count as the 6 vertices of two triangles.
    EXPECT_EQ(quads.drawnVertexCount(), 6u);

    // Two triangles, 0 1 2 and 2 1 3, sharing the edge from 1 to 2. With indices given, the drawn
    // count is their number, 6, not the 4 stored vertices.
    const std::vector<std::uint16_t> indices = {0, 1, 2, 2, 1, 3};
    const RenderCommand triangles =
        RenderCommand::triangles(-1.0f, nullptr, BlendFunc::kDisable, moved, quadAt(0, 0), indices);
    EXPECT_EQ(triangles.kind, RenderCommand::Kind::Triangles);
    EXPECT_FLOAT_EQ(triangles.globalZ, -1.0f);
    EXPECT_EQ(triangles.blend, BlendFunc::kDisable);
    EXPECT_EQ(triangles.modelView.transformPoint({1, 1}), eng::Vec2(4, 5));
    EXPECT_EQ(triangles.vertices.size(), 4u);
    EXPECT_EQ(triangles.indices, indices);
    EXPECT_EQ(triangles.drawnVertexCount(), 6u);
}

TEST(GLStateCacheTest, DefaultInstanceRecordsAndAnInstalledOneReplacesIt)
{
    // The cast to a reference throws if the default instance is of another type, so the test fails
    // here instead of going on with the wrong object.
    auto& recording = dynamic_cast<eng::RecordingGLStateCache&>(eng::GLStateCache::instance());
    // The instance is shared by the whole program, so calls made by earlier tests may still be
    // recorded in it.
    recording.reset();
    eng::GLStateCache::instance().blendFunc(BlendFunc::kAdditive);
    eng::GLStateCache::instance().enableVertexAttribs(eng::GLStateCache::POSITION | eng::GLStateCache::COLOR);
    EXPECT_EQ(recording.currentBlend(), BlendFunc::kAdditive);
    // POSITION and COLOR are flags combined into one mask, which comes to 3.
    EXPECT_EQ(recording.enabledAttribs(), 3u);

    eng::RecordingGLStateCache mine;
    eng::GLStateCache::setInstance(&mine);
    eng::GLStateCache::instance().bindTexture2D(nullptr);
    // `mine` is a local object, so it has to be uninstalled before the test ends, or instance()
    // would refer to a destroyed cache. No ASSERT stands between the two setInstance calls that
    // could skip this one.
    eng::GLStateCache::setInstance(nullptr);
    EXPECT_EQ(mine.bindCalls(), 1);
    // The bind went to the installed cache alone; the default one did not see it.
    EXPECT_EQ(recording.bindCalls(), 0);
}

} // namespace
