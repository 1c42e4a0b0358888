/*
 * Checks through real GL pixels and draw counts that joining quads into batches changes the number
 * of draw calls but not the picture. One crowded scene is drawn batched and quad by quad, then
 * counted again by the recording backend. The last test changes GL state between sprites of one
 * image. Custom commands are the tool throughout: one standing between two draws keeps them out of
 * the same batch.
 */
#include "engine/render/RecordingRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "tests/gl/GLFixture.h"

#include <GLES2/gl2.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using eng::Color4B;

constexpr Color4B kRed{255, 0, 0, 255};

// Queues a custom command that runs `body` (nothing when empty) between its siblings' draws.
class CustomStep : public eng::Node {
public:
    static CustomStep* create(std::function<void()> body = {})
    {
        auto* node = eng::createWith<CustomStep>();
        node->body_ = std::move(body);
        return node;
    }
    // Drawing only queues the command; `body_` runs later, when the renderer reaches it. The
    // lambda holds a bare `this`, so the node must live until the queued commands have run. Using
    // the node's own global z order keeps the command sorted among its siblings.
    void draw(eng::Renderer* renderer, const eng::Mat4&) override
    {
        renderer->addCommand(eng::RenderCommand::custom(getGlobalZOrder(), [this] {
            if (body_) body_();
        }));
    }

private:
    std::function<void()> body_;
};

class BatchingPixelsTest : public GLFixture {
protected:
    void SetUp() override
    {
        GLFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for before going on.
        if (HasFatalFailure()) return;
        // Some of the colours are translucent, so sprites drawn in the wrong order would blend to
        // different pixels.
        twoTonePng("a.png", 40, 30, {255, 0, 0, 160}, {0, 255, 0, 255});
        twoTonePng("b.png", 30, 40, {0, 0, 255, 255}, {255, 255, 0, 120});
        image("c.png", 24, 24, {255, 0, 255, 200});
    }

    // Overlapping sprites in runs of one image (8 of a, 6 of b, a label, 4 of a, 12 of c), then
    // an untextured triangle and a bar of b: seven runs. With `oneQuadADraw`, an empty custom
    // command follows every node, so that each quad is a draw call of its own.
    static void fill(eng::Node* parent, bool oneQuadADraw)
    {
        // Counts on across the four runs, 0 to 29, so each sprite lies 11 and 9 points from the
        // one before and overlaps it. The last has opacity 255 - 6 * 29 = 81; from the 44th sprite
        // on the value would drop below zero and wrap.
        int placed = 0;
        auto add = [&](eng::Node* node) {
            parent->addChild(node);
            if (oneQuadADraw) parent->addChild(CustomStep::create());
        };
        auto sprites = [&](const char* file, int count) {
            for (int i = 0; i < count; ++i, ++placed) {
                eng::Sprite* sprite = eng::Sprite::create(file);
                sprite->setPosition(static_cast<float>(120 + 11 * placed),
                                    static_cast<float>(200 + 9 * placed));
                sprite->setRotation(static_cast<float>(17 * placed));
                sprite->setOpacity(static_cast<std::uint8_t>(255 - 6 * placed));
                add(sprite);
            }
        };
        sprites("a.png", 8);
        sprites("b.png", 6);
        eng::Label* label = eng::Label::createWithTTF("Level 7", "missing-font.ttf", 30);
        label->setPosition(200, 260);
        add(label);
        sprites("a.png", 4);
        sprites("c.png", 12);
        eng::DrawNode* triangle = eng::DrawNode::create();
        triangle->drawTriangle({150, 250}, {400, 300}, {250, 450}, eng::Color4F{0, 1, 1, 0.5f});
        add(triangle);
        eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("b.png"));
        bar->setPercentage(60);
        bar->setPosition(300, 320);
        add(bar);
    }
};

// Both trees hang in the scene, but only one is visible per frame. Batched, the runs give 7 draws;
// split, the 30 sprites, label, triangle and bar give 33, the empty custom commands adding none.
TEST_F(BatchingPixelsTest, BatchedFrameIsTheFrameDrawnOneQuadAtATime)
{
    eng::Node* batched = eng::Node::create();
    fill(batched, false);
    eng::Node* single = eng::Node::create();
    fill(single, true);
    single->setVisible(false);
    scene->addChild(batched);
    scene->addChild(single);

    const eng::Image inBatches = frame();
    EXPECT_EQ(renderer->drawnBatches(), 7u);
    batched->setVisible(false);
    single->setVisible(true);
    const eng::Image quadByQuad = frame();
    EXPECT_EQ(renderer->drawnBatches(), 33u);

    // Two blank frames would also be equal, so enough pixels must have been drawn for the
    // comparison to mean something.
    EXPECT_GT(drawnPixels(inBatches, 0, 0, 768, 1024), 20000);
    EXPECT_TRUE(inBatches.rgba == quadByQuad.rgba) << "the frames differ";
}

TEST_F(BatchingPixelsTest, RecordingBackendCountsTheDrawCallsGLMakes)
{
    fill(scene, false);
    frame();
    // The counts are copied before the renderer is replaced, and the fixture's pointer to the old
    // one is cleared after it.
    const unsigned glBatches = renderer->drawnBatches();
    const unsigned glVertices = renderer->drawnVertices();

    director.setRenderer(std::make_unique<eng::RecordingRenderer>());
    renderer = nullptr;
    // Draws the same unchanged scene through the new backend, so any difference in the counts
    // comes from the batching itself.
    director.tick(1.0f / 60.0f);
    EXPECT_EQ(glBatches, 7u);
    EXPECT_EQ(director.getRenderer()->drawnBatches(), glBatches);
    EXPECT_EQ(director.getRenderer()->drawnVertices(), glVertices);
}

// A scissor set in a custom command applies to what is drawn after it only: the batch before it
// reached the screen first.
TEST_F(BatchingPixelsTest, ScissorSetBetweenSpritesOfOneImageClipsOnlyTheLaterOnes)
{
    image("red.png", 20, 20, kRed);
    auto sprite = [&](float x, float y) {
        eng::Sprite* s = eng::Sprite::create("red.png");
        s->setPosition(x, y);
        scene->addChild(s);
    };
    sprite(150, 50);
    scene->addChild(CustomStep::create([] {
        glEnable(GL_SCISSOR_TEST);
        // The box covers columns 0 to 99 at full height: the later sprite at x 150 falls outside,
        // the one at 50 inside. If the first sprite were still waiting in a batch at this point,
        // it would be clipped too.
        glScissor(0, 0, 100, 1024);
    }));
    sprite(150, 100);
    sprite(50, 100);
    const eng::Image image = frame();

    EXPECT_TRUE(near(at(image, 150, 50), kRed)) << at(image, 150, 50);
    EXPECT_TRUE(near(at(image, 150, 100), kClear)) << at(image, 150, 100);
    EXPECT_TRUE(near(at(image, 50, 100), kRed)) << at(image, 50, 100);
    // One image would fit one batch; the custom command splits it into the first sprite and the
    // two after it.
    EXPECT_EQ(renderer->drawnBatches(), 2u);
}

} // namespace
