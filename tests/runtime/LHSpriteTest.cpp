/*
 * Each test writes small images, sheets and scene records to disk, loads them through the
 * fixture's load, and then looks up the built sprites by name to check size, paths, texture,
 * physics body and log output. Sprites come from whole image files or from named frames of a
 * sheet, and both routes are tried with good and missing input. Several tests delete a file
 * halfway through a load, using a node type registered for that purpose, to find out whether the
 * loader goes back to disk. Files and node types must therefore be in place before load is called.
 */
#include "runtime/nodes/LHSprite.h"

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameCache.h"
#include "runtime/nodes/LHNodeFactory.h"
#include "runtime/scene/LHScene.h"
#include "tests/runtime/support/SceneTestFixture.h"
#include "tools/scenewriter/NodeRecord.h"
#include "tools/scenewriter/SceneFile.h"
#include "tools/scenewriter/SpriteSheetFile.h"

#include <box2d/box2d.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using sw::BodyRecord;
using sw::NodeRecord;

const char* const sheetImage = "images/sheet.png";
const char* const sheetList = "images/sheet.plist";

class LHSpriteTest : public SceneTestFixture {
protected:
    // Wraps the records in one game world node and keeps them in the order given. The tests that
    // delete a file between two sprites rely on that order. An empty list gives a scene with an
    // empty world, and the suffix goes to the one device the file describes.
    static sw::SceneFile sceneOf(std::initializer_list<NodeRecord> children, std::string suffix = "")
    {
        sw::SceneFile file;
        file.aspect(sw::SceneFile::Aspect::Stretch).device({{768, 1024}, 1.0, suffix});
        NodeRecord world = NodeRecord::gameWorld();
        for (const NodeRecord& child : children)
            world.child(child);
        file.child(world);
        return file;
    }
    // A 64 x 32 sheet: frame "a" (left half) with a traced square body, frame "b" without one.
    void writeSheet() const
    {
        writePng(sheetImage, 64, 32);
        sw::SheetFrame a{"a", {{0, 0}, {32, 32}}, {0, 0}, false, {32, 32}, std::nullopt};
        // The outline runs from -8 to 8 on both axes, a 16 x 16 square, so it is smaller than its
        // 32 x 32 frame.
        a.body =
            sw::EditorBody().polygons(sw::FixtureRecord{"traced"}, {{{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}});
        // Starts at x = 32 and is 32 wide, so it ends exactly at the sheet's width of 64.
        const sw::SheetFrame b{"b", {{32, 0}, {32, 32}}, {0, 0}, false, {32, 32}, std::nullopt};
        // ASSERT macros return without a value, so this helper has to stay void.
        ASSERT_TRUE(
            sw::SpriteSheetFile("sheet.png", {64, 32}).frame(a).frame(b).write((root_ / sheetList).string()));
    }
    static NodeRecord sheetSprite(const char* name, const char* frame)
    {
        // Both frames are given the same body record, so a difference in fixtures between two such
        // sprites comes from the sheet and not from the record.
        return NodeRecord::sheetSprite(name, "images", "sheet.png", frame)
            .physics(BodyRecord::dynamic(BodyRecord::Shape::EditorBody).remove("shape"));
    }
    // A record kind that removes the sheet's list while the scene loads.
    void registerSheetRemover()
    {
        // Worked out here and captured by value, because the registered function runs later,
        // during a load, when this call has already returned.
        const std::filesystem::path list = root_ / sheetList;
        LHNodeFactory::instance().registerType("LHTestRemoveSheet",
                                               [list](LHDictionary, eng::Node*) -> eng::Node* {
                                                   std::filesystem::remove(list);
                                                   // Null means the record adds no node; deleting the
                                                   // file is its whole effect.
                                                   return nullptr;
                                               });
    }
    static LHSprite* sprite(LHScene* scene, const char* name)
    {
        // Null covers two cases, a missing node and a node of another type. Tests that expect
        // absence therefore ask the scene directly instead of using this helper.
        return dynamic_cast<LHSprite*>(scene->getChildNodeWithName(name));
    }
};

TEST_F(LHSpriteTest, AWholeImageKeepsTheImageSizeWhateverTheRecordSays)
{
    writePng("images/ball.png", 40, 20);
    // The record claims 999 x 999 while the file is 40 x 20, so the size check can tell which one
    // was used.
    LHScene* scene =
        load(sceneOf({NodeRecord::sprite("ball", "images", "ball.png").size({999, 999}).at({100, 100})}));
    ASSERT_NE(scene, nullptr);
    LHSprite* ball = sprite(scene, "ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getContentSize(), eng::Size(40, 20));
    EXPECT_EQ(ball->getImageFilePath(), "images/ball.png");
    EXPECT_EQ(ball->getSpriteFrameName(), "");
    EXPECT_TRUE(ball->isSprite());
}

TEST_F(LHSpriteTest, TheDeviceSuffixFollowsTheFolderDirectly)
{
    writePng("images-hd/ball.png", 40, 20);
    // Folder "images" plus suffix "-hd" plus "/ball.png" gives "images-hd/ball.png", the one file
    // this test writes.
    LHScene* scene = load(sceneOf({NodeRecord::sprite("ball", "images", "ball.png")}, "-hd"));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(sprite(scene, "ball"), nullptr);
    EXPECT_EQ(sprite(scene, "ball")->getImageFilePath(), "images-hd/ball.png");
}

TEST_F(LHSpriteTest, AMissingImageBuildsNoNodeAndTheSiblingsStillLoad)
{
    writePng("images/ball.png", 40, 20);
    LHScene* scene =
        load(sceneOf({NodeRecord::sprite("ghost", "images", "none.png").child(NodeRecord::node("inner")),
                      NodeRecord::sprite("ball", "images", "ball.png")}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("ghost"), nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("inner"), nullptr);
    EXPECT_NE(scene->getChildNodeWithName("ball"), nullptr);
}

TEST_F(LHSpriteTest, SpritesOfOneImageShareItsTextureAndEachMissingOneIsReported)
{
    writePng("images/ball.png", 40, 20);
    LHScene* scene = load(sceneOf({NodeRecord::sprite("ball one", "images", "ball.png"),
                                   NodeRecord::sprite("ghost one", "images", "none.png"),
                                   NodeRecord::sprite("ball two", "images", "ball.png"),
                                   NodeRecord::sprite("ghost two", "images", "none.png")}));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(sprite(scene, "ball one"), nullptr);
    ASSERT_NE(sprite(scene, "ball two"), nullptr);
    EXPECT_EQ(sprite(scene, "ball one")->getTexture(), sprite(scene, "ball two")->getTexture());
    // Two records name the missing file, so two messages are expected: a repeated lookup must not
    // swallow the second report.
    EXPECT_EQ(log_.count("cannot find image images/none.png"), 2);
}

// Many records share an image, so a load looks each one up once: the asset folders are taken as
// they were when the image was first met.
TEST_F(LHSpriteTest, AnImageFoundOnceInALoadServesTheLaterSpritesOfThatLoad)
{
    writePng("images/ball.png", 40, 20);
    const std::filesystem::path image = root_ / "images/ball.png";
    LHNodeFactory::instance().registerType("LHTestRemoveImage",
                                           [image](LHDictionary, eng::Node*) -> eng::Node* {
                                               std::filesystem::remove(image);
                                               return nullptr;
                                           });
    // The order matters: the first sprite finds the image, the middle record deletes it, and the
    // last sprite must still be built.
    LHScene* scene = load(
        sceneOf({NodeRecord::sprite("before", "images", "ball.png"), NodeRecord::ofType("LHTestRemoveImage"),
                 NodeRecord::sprite("after", "images", "ball.png")}));
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(sprite(scene, "after"), nullptr);
    // Outside a load every question goes to the folders.
    EXPECT_EQ(scene->imageFileOnDisk("images/ball.png"), "images/ball.png");
    writePng("images/ball.png", 40, 20);
    EXPECT_EQ(scene->imageFileOnDisk("images/ball.png"), image.string());
}

TEST_F(LHSpriteTest, WithoutASceneTheImagePathHasNoSuffix)
{
    writePng("images/ball.png", 40, 20);
    // A bare node that belongs to no scene, so there is no device to take a suffix from.
    eng::Node* holder = eng::Node::create();
    LHSprite* ball = LHSprite::createWithFile("ball.png", "images", holder);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getParent(), holder);
    EXPECT_EQ(ball->getContentSize(), eng::Size(40, 20));
    // The picture did load, as the size shows, but the recorded path stays empty without a scene.
    EXPECT_EQ(ball->getImageFilePath(), "");
    EXPECT_EQ(LHSprite::createWithFile("ball.png", "elsewhere", holder), nullptr);
}

TEST_F(LHSpriteTest, SheetFramesGetTheirTracedBodies)
{
    writeSheet();
    LHScene* scene = load(sceneOf({sheetSprite("withBody", "a"), sheetSprite("withoutBody", "b")}));
    ASSERT_NE(scene, nullptr);
    LHSprite* a = sprite(scene, "withBody");
    LHSprite* b = sprite(scene, "withoutBody");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getContentSize(), eng::Size(32, 32));
    EXPECT_EQ(a->getSpriteFrameName(), "a");
    EXPECT_EQ(a->getImageFilePath(), sheetImage);
    // This question is about the sheet as a whole, while the next two are about single frames: a
    // known sheet may hold a frame with no traced body.
    EXPECT_TRUE(scene->hasEditorBodyInfoForImageFilePath(sheetImage));
    EXPECT_NE(scene->getEditorBodyInfoForSpriteName("a", sheetImage), nullptr);
    EXPECT_EQ(scene->getEditorBodyInfoForSpriteName("b", sheetImage), nullptr);
    ASSERT_NE(a->getBox2dBody(), nullptr);
    EXPECT_NE(a->getBox2dBody()->GetFixtureList(), nullptr);
    // A frame without an outline still gets its body, just with no fixtures on it.
    ASSERT_NE(b->getBox2dBody(), nullptr);
    EXPECT_EQ(b->getBox2dBody()->GetFixtureList(), nullptr);
}

TEST_F(LHSpriteTest, ASheetIsReadOncePerScene)
{
    writeSheet();
    registerSheetRemover();
    LHScene* scene = load(sceneOf(
        {sheetSprite("first", "a"), NodeRecord::ofType("LHTestRemoveSheet"), sheetSprite("second", "b")}));
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(sprite(scene, "second"), nullptr);
    // A failed read of the list is logged by name, as the next test shows, so silence here means
    // no second read was tried.
    EXPECT_FALSE(log_.contains("sheet.plist"));
}

// Frames cached by an earlier scene do not carry this scene's traced bodies: the sheet is read again.
TEST_F(LHSpriteTest, AFrameKnownFromAnotherSceneStillReadsTheSheetForThisScene)
{
    writeSheet();
    ASSERT_NE(load(sceneOf({sheetSprite("first", "a")})), nullptr);
    LHScene* second = load(sceneOf({sheetSprite("again", "a")}), "LH2-Published/second.lhplist");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(sprite(second, "again"), nullptr);
    ASSERT_NE(sprite(second, "again")->getBox2dBody(), nullptr);
    EXPECT_NE(sprite(second, "again")->getBox2dBody()->GetFixtureList(), nullptr);

    std::filesystem::remove(root_ / sheetList);
    // Clears messages from the first two loads, so a match below can come only from the third.
    log_.clear();
    LHScene* third = load(sceneOf({sheetSprite("late", "a")}), "LH2-Published/third.lhplist");
    ASSERT_NE(third, nullptr);
    // The frame is still cached, so the sprite is built although its list is gone; what this scene
    // lacks is the traced body data.
    EXPECT_NE(sprite(third, "late"), nullptr);
    EXPECT_TRUE(log_.contains("sheet.plist"));
    EXPECT_FALSE(third->hasEditorBodyInfoForImageFilePath(sheetImage));
}

TEST_F(LHSpriteTest, ASheetWithoutFramesGivesNoSpriteAndNoEntry)
{
    writePng(sheetImage, 64, 32);
    // The list is valid but names no frames, which is a different case from a missing list.
    ASSERT_TRUE(sw::SpriteSheetFile("sheet.png", {64, 32}).write((root_ / sheetList).string()));
    LHScene* scene = load(sceneOf({sheetSprite("a", "a")}));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildNodeWithName("a"), nullptr);
    EXPECT_FALSE(scene->hasEditorBodyInfoForImageFilePath(sheetImage));
}

TEST_F(LHSpriteTest, ASpriteMadeFromAFrameNameTakesItsNameAndBody)
{
    writeSheet();
    // No record uses the sheet, so creating the sprite by frame name has to bring in both the
    // frame and its body.
    LHScene* scene = load(sceneOf({}));
    ASSERT_NE(scene, nullptr);
    LHSprite* made = LHSprite::createWithSpriteName("a", "sheet.png", "images", scene->getGameWorldNode());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "a");
    EXPECT_EQ(made->getParent(), scene->getGameWorldNode());
    EXPECT_EQ(made->getSpriteFrameName(), "a");
    ASSERT_NE(made->getBox2dBody(), nullptr);
    EXPECT_NE(made->getBox2dBody()->GetFixtureList(), nullptr);
    // The sheet is known by now, so the null result comes from the unknown frame name.
    EXPECT_EQ(LHSprite::createWithSpriteName("zzz", "sheet.png", "images", scene), nullptr);
}

} // namespace
