/*
 * Checks how RecordingRenderer groups queued commands into draw calls and how many calls and
 * vertices it counts. Rows of a table are turned into render commands, queued with addCommand,
 * executed by render(), and judged by the batch number recorded for each draw. Further tests build
 * commands by hand for incomplete triangles and for a second frame. The last test runs a scene
 * through the Director and reads the Director's renderer instead of the fixture's. Commands have
 * to be queued before render(), and draws() then holds that frame alone.
 */
#include "engine/render/DrawBatch.h"

#include "engine/render/RecordingRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/SceneFixture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using eng::BlendFunc;
using eng::RecordingRenderer;
using eng::RenderCommand;
using eng::Vertex;

// Marks a command that has a draw record but belongs to no batch: a custom command, or one without
// a single whole primitive.
constexpr std::size_t kNone = RecordingRenderer::kNoBatch;

// One queued command of a row.
struct Queued {
    enum class What {
        Quads,     // `count` quads
        Triangles, // `count` unindexed triangles
        Custom,    // draws nothing of its own
        CustomDraw // one draw call of its own, counted as a draw node counts it
    };
    What what = What::Quads;
    int texture = -1; // index into the fixture's textures; -1: untextured
    BlendFunc blend = BlendFunc::kAlphaPremultiplied;
    float z = 0;
    // Counts primitives, not vertices. Custom commands ignore it, and 0 gives a command without
    // geometry.
    std::size_t count = 1;
};

using What = Queued::What;

// The queue is in order of queueing, the result in order of drawing. Commands that draw nothing
// have an entry in batchOfDraw too, so both lists are equally long.
struct BatchRuleCase {
    const char* name;
    std::vector<Queued> queue;
    std::vector<std::size_t> batchOfDraw; // in execution order
    unsigned batches;
    // Counts what is drawn, not what is supplied: a quad has 4 corners but adds 6. The four quads
    // of "one texture" (1 + 1 + 2) therefore give 24.
    unsigned vertices;
};

class BatchRuleTest : public SceneFixture, public ::testing::WithParamInterface<BatchRuleCase> {
protected:
    BatchRuleTest()
    {
        // Two textures with equal pixels, so rows that use 0 and 1 split because the texture
        // objects differ, not their content.
        for (const char* name : {"a", "b"})
            textures.push_back(eng::Texture2D::createWithImage(name, 1, 1, {255, 255, 255, 255}));
    }

    // All vertices are alike, because these tests look at batches and counts and not at positions.
    static std::vector<Vertex> vertices(std::size_t count)
    {
        return std::vector<Vertex>(count, Vertex{{1, 2}, {0, 0}, {255, 255, 255, 255}});
    }

    RenderCommand command(const Queued& queued)
    {
        eng::Texture2D* texture = queued.texture < 0 ? nullptr : textures[queued.texture];
        switch (queued.what) {
        // A quad is passed as four corners and a triangle as three vertices, both without an index
        // list.
        case What::Quads:
            return RenderCommand::quads(queued.z, texture, queued.blend, eng::Mat4(),
                                        vertices(4 * queued.count));
        case What::Triangles:
            return RenderCommand::triangles(queued.z, texture, queued.blend, eng::Mat4(),
                                            vertices(3 * queued.count));
        case What::Custom:
            return RenderCommand::custom(queued.z, [] {});
        // The callback adds its own batch and three vertices to the counts, since the renderer
        // cannot know what custom code draws. It captures the fixture, which must outlive the
        // command.
        case What::CustomDraw:
            return RenderCommand::custom(queued.z, [this] {
                renderer.addDrawnBatches(1);
                renderer.addDrawnVertices(3);
            });
        }
        // Not reached for the four enum values, which all return above.
        return {};
    }

    std::vector<eng::Texture2D*> textures;
    // Separate from the Director's renderer, so it sees just the commands that a test adds itself.
    RecordingRenderer renderer;
};

TEST_P(BatchRuleTest, ConsecutiveCommandsShareADrawCallUntilTheRuleSplitsThem)
{
    for (const Queued& queued : GetParam().queue)
        renderer.addCommand(command(queued));
    renderer.render();
    std::vector<std::size_t> batchOfDraw;
    // draws() follows the order of execution, so this list shows sorting by z as well as the
    // splits.
    for (const auto& draw : renderer.draws())
        batchOfDraw.push_back(draw.batch);
    EXPECT_EQ(batchOfDraw, GetParam().batchOfDraw);
    EXPECT_EQ(renderer.drawnBatches(), GetParam().batches);
    EXPECT_EQ(renderer.drawnVertices(), GetParam().vertices);
}

constexpr BlendFunc kAdd = BlendFunc::kAdditive;

// A draw call made by a callback uses up a batch number: "custom draw between" gives 0, none, 2,
// while a callback that draws nothing leaves 1 for the second quad. In "global z pulls a texture
// apart" the z values 1, 0, 0, 2 draw the textures in the order 0, 1, 0, 0, hence batches 0, 1, 2,
// 2. At the index limit, 16383 * 4 + 4 is exactly 65536 vertices, so one quad more opens batch 1.
INSTANTIATE_TEST_SUITE_P(
    Rules, BatchRuleTest,
    ::testing::Values(
        BatchRuleCase{"nothing queued", {}, {}, 0, 0},
        BatchRuleCase{"one texture",
                      {{What::Quads, 0}, {What::Quads, 0}, {What::Quads, 0, {}, 0, 2}},
                      {0, 0, 0},
                      1,
                      24},
        BatchRuleCase{
            "texture changes", {{What::Quads, 0}, {What::Quads, 1}, {What::Quads, 0}}, {0, 1, 2}, 3, 18},
        BatchRuleCase{"blend changes", {{What::Quads, 0}, {What::Quads, 0, kAdd}}, {0, 1}, 2, 12},
        // Textured and untextured geometry use different programs.
        BatchRuleCase{
            "program changes", {{What::Quads, -1}, {What::Quads, 0}, {What::Quads, -1}}, {0, 1, 2}, 3, 18},
        BatchRuleCase{
            "quads and triangles alike", {{What::Quads, -1}, {What::Triangles, -1, {}, 0, 2}}, {0, 0}, 1, 12},
        BatchRuleCase{"custom command between",
                      {{What::Quads, 0}, {What::Custom}, {What::Quads, 0}},
                      {0, kNone, 1},
                      2,
                      12},
        BatchRuleCase{"custom draw between",
                      {{What::Quads, 0}, {What::CustomDraw}, {What::Quads, 0}},
                      {0, kNone, 2},
                      3,
                      15},
        BatchRuleCase{"custom commands only", {{What::Custom}, {What::CustomDraw}}, {kNone, kNone}, 1, 3},
        // Nothing drawn, nothing split: the quads on either side share their call.
        BatchRuleCase{
            "empty command between",
            {{What::Quads, 0}, {What::Quads, 1, {}, 0, 0}, {What::Triangles, 1, {}, 0, 0}, {What::Quads, 0}},
            {0, kNone, kNone, 0},
            1,
            12},
        // Batches follow the order of drawing, not of queueing.
        BatchRuleCase{"global z brings a texture together",
                      {{What::Quads, 0, {}, 0}, {What::Quads, 1, {}, 1}, {What::Quads, 0, {}, 0}},
                      {0, 0, 1},
                      2,
                      18},
        BatchRuleCase{"global z pulls a texture apart",
                      {{What::Quads, 0, {}, 1},
                       {What::Quads, 0, {}, 0},
                       {What::Quads, 1, {}, 0},
                       {What::Quads, 0, {}, 2}},
                      {0, 1, 2, 2},
                      3,
                      24},
        // 16383 quads and one more fill the 65536 vertices that 16-bit indices reach.
        BatchRuleCase{"vertices up to the index limit",
                      {{What::Quads, 0, {}, 0, 16383}, {What::Quads, 0}},
                      {0, 0},
                      1,
                      16384 * 6},
        BatchRuleCase{"vertices beyond the index limit",
                      {{What::Quads, 0, {}, 0, 16383}, {What::Quads, 0}, {What::Quads, 0}},
                      {0, 0, 1},
                      2,
                      16385 * 6}),
    namedBy(&BatchRuleCase::name));

// Five vertices hold one whole triangle, two hold none, and four indices hold one, so 3 + 0 + 3 =
// 6 vertices are counted. The middle command gets no batch and does not split its neighbours,
// which share one call.
TEST_F(BatchRuleTest, APartOfATriangleIsNeitherDrawnNorCounted)
{
    renderer.addCommand(
        RenderCommand::triangles(0, nullptr, BlendFunc::kAlphaPremultiplied, eng::Mat4(), vertices(5)));
    renderer.addCommand(
        RenderCommand::triangles(0, nullptr, BlendFunc::kAlphaPremultiplied, eng::Mat4(), vertices(2)));
    renderer.addCommand(RenderCommand::triangles(0, nullptr, BlendFunc::kAlphaPremultiplied, eng::Mat4(),
                                                 vertices(4), {0, 1, 2, 3}));
    renderer.render();
    EXPECT_EQ(renderer.draws()[1].batch, kNone);
    EXPECT_EQ(renderer.drawnBatches(), 1u);
    EXPECT_EQ(renderer.drawnVertices(), 6u);
}

// The second frame draws another texture, so its quad could not have joined the first frame's
// batch. Batch 0 and a count of 1 show that numbering and counting start again with each render().
TEST_F(BatchRuleTest, EachFrameCountsItsBatchesFromZero)
{
    renderer.addCommand(
        RenderCommand::quads(0, textures[0], BlendFunc::kAlphaPremultiplied, eng::Mat4(), vertices(4)));
    renderer.render();
    renderer.addCommand(
        RenderCommand::quads(0, textures[1], BlendFunc::kAlphaPremultiplied, eng::Mat4(), vertices(4)));
    renderer.render();
    ASSERT_EQ(renderer.draws().size(), 1u);
    EXPECT_EQ(renderer.draws()[0].batch, 0u);
    EXPECT_EQ(renderer.drawnBatches(), 1u);
}

// Sprites of one image share a call; every label has an image of its own.
TEST_F(BatchRuleTest, LabelsBetweenSpritesOfOneImageEachTakeADrawCall)
{
    image("a.png", 8, 8);
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::Sprite::create("a.png"));
    scene->addChild(eng::Sprite::create("a.png"));
    scene->addChild(eng::Label::createWithTTF("1", "font.ttf", 20));
    scene->addChild(eng::Label::createWithTTF("1", "font.ttf", 20));
    scene->addChild(eng::Sprite::create("a.png"));
    scene->addChild(eng::Sprite::create("a.png"));
    eng::Director& director = eng::Director::instance();
    director.runWithScene(scene);
    director.tick(1.0f / 60.0f);

    // A cast to a reference throws std::bad_cast if the Director has another kind of renderer, so
    // the test fails instead of reading a wrong type.
    const auto& recording = dynamic_cast<const RecordingRenderer&>(*director.getRenderer());
    std::vector<std::size_t> batchOfDraw;
    for (const auto& draw : recording.draws())
        batchOfDraw.push_back(draw.batch);
    // The labels have equal text, font and size and still take batches 1 and 2. The last two
    // sprites cannot go back to batch 0 because the labels are drawn in between, so they share
    // batch 3.
    EXPECT_EQ(batchOfDraw, (std::vector<std::size_t>{0, 0, 1, 2, 3, 3}));
    EXPECT_EQ(recording.drawnBatches(), 4u);
}

} // namespace
