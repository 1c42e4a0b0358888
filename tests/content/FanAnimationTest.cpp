/*
 * Plays the fan's frame animation in a scene written for the test and checks which sprite frame
 * shows after each director tick. SetUp writes the sheet's image and list, then a scene with one
 * fan, into a temporary asset root, loads that scene and hands it to the director. The tests then
 * switch the animation on or off by name and compare the frame names that framesShown collects.
 */
#include "engine/data/FileUtils.h"
#include "engine/director/Director.h"
#include "levels/base/LevelTexts.h"
#include "runtime/animation/LHAnimation.h"
#include "runtime/nodes/LHSprite.h"
#include "runtime/scene/LHScene.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/ServicesTest.h"
#include "tools/content/ContentPack.h"
#include "tools/content/LevelArt.h"
#include "tools/content/LevelScenes.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Ticks of 1/16 s add up exactly; the fan's pass lasts 0.4 s and shows its second frame from 0.2 s.
constexpr float Tick = 1.0f / 16.0f;

// The demo fan: a level scene with one fan piece, over the pack's own sheet.
class FanAnimationTest : public ServicesTest {
protected:
    void SetUp() override
    {
        const std::filesystem::path& root_ = assets_.path();
        eng::FileUtils::instance().setAssetRoot(root_.string());
        const std::string images = std::string(content::art::kFolder) + "/";
        const content::PackPlan plan = content::contentPlan();
        for (const auto& file : plan.files()) {
            if (file.path == images + content::art::kSheetImage ||
                file.path == images + content::art::kSheetList) {
                std::filesystem::create_directories((root_ / file.path).parent_path());
                // A fatal failure in SetUp keeps GoogleTest from running the test body, so the
                // tests use fan_ without a null check of their own.
                ASSERT_TRUE(file.write((root_ / file.path).string())) << file.path;
            }
        }
        const content::LevelLayout layout{"LH2-Published/Fan.lhplist", {content::fan("fan", {384, 512})}};
        std::filesystem::create_directories(root_ / "LH2-Published");
        // The scene is written under the asset root at the same relative path it is loaded by
        // below, so the write has to come first.
        ASSERT_TRUE(content::levelScene(layout).write((root_ / layout.sceneFile).string()));
        scene_ = LHScene::createWithContentOfFile(layout.sceneFile);
        ASSERT_NE(scene_, nullptr);
        eng::Director::instance().runWithScene(scene_);
        fan_ = dynamic_cast<LHSprite*>(scene_->getChildNodeWithName("fan"));
        ASSERT_NE(fan_, nullptr);
    }
    // The frame shown after each of `ticks` director ticks.
    std::vector<std::string> framesShown(int ticks) const
    {
        std::vector<std::string> shown;
        for (int i = 0; i < ticks; ++i) {
            eng::Director::instance().tick(Tick);
            shown.push_back(fan_->getSpriteFrameName());
        }
        return shown;
    }

    TempFolder assets_;
    LHScene* scene_ = nullptr;
    LHSprite* fan_ = nullptr;
};

const std::string still = content::art::frame(content::art::Frame::Fan).name;
const std::string turned = content::art::frame(content::art::Frame::FanTurned).name;

TEST_F(FanAnimationTest, TheFanIsOffAtLoad)
{
    LHAnimation* blowing = fan_->getAnimationWithName(LevelTexts::kFanAnimation);
    ASSERT_NE(blowing, nullptr);
    EXPECT_EQ(fan_->getActiveAnimation(), nullptr);
    // Eight ticks make 0.5 s, longer than a whole pass, so an animation that was running would
    // have shown the turned frame from the fourth tick.
    EXPECT_EQ(framesShown(8), std::vector<std::string>(8, still));
}

TEST_F(FanAnimationTest, SwitchedOnByNameItTurnsAndSwitchedOffItHoldsItsFrame)
{
    fan_->setActiveAnimation(fan_->getAnimationWithName(LevelTexts::kFanAnimation));
    // Ticks one to three end at 0.1875 s, before the change at 0.2 s; the fourth reaches 0.25 s.
    // The seventh, at 0.4375 s, runs past the end of the pass but still shows the turned frame,
    // and the eighth shows the first frame again.
    EXPECT_EQ(framesShown(8),
              (std::vector<std::string>{still, still, still, turned, turned, turned, turned, still}));
    // The names are dropped; the call just moves time on, so that the animation is stopped while
    // the turned frame shows.
    framesShown(3);
    fan_->getAnimationWithName(LevelTexts::kFanAnimation)->setActive(false);
    EXPECT_EQ(framesShown(8), std::vector<std::string>(8, turned));
    fan_->setActiveAnimation(fan_->getAnimationWithName(LevelTexts::kFanAnimation));
    // Back on, it goes on from 0.25 s: the rest of the pass, then the next one.
    EXPECT_EQ(framesShown(4), (std::vector<std::string>{turned, turned, turned, still}));
}

} // namespace
