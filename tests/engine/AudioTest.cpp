/*
 * Exercises the replaceable audio and ads services through their global instances, as the game
 * would use them. Audio tests swap in a recording implementation and read back what it noted, then
 * check the silent audio that a reset leaves. The ads tests do the same by hand with the bridge's
 * default and recording forms.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"
#include "engine/core/Log.h"
#include "engine/platform/AdsBridge.h"
#include "engine/platform/RecordingAds.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/SwappedService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace eng;

class AudioTest : public ServicesTest {
protected:
    RecordingAudio& audio() { return *recording; }

    // Puts the recording in place of the audio service for the length of a test; calls go through
    // Audio::instance() and are inspected through audio().
    SwappedService<Audio, RecordingAudio> recording;
};

TEST_F(AudioTest, TheRecordingAudioRecordsMusicAndEffects)
{
    Audio& sound = Audio::instance();
    sound.playBackgroundMusic("bg.mp3", true);
    const unsigned first = sound.playEffect("tap.wav");
    const unsigned second = sound.playEffect("boom.wav", false, 1.0f, 0.0f, 0.5f);
    sound.stopAllEffects();
    sound.stopBackgroundMusic();

    EXPECT_EQ(audio().musicFile(), "bg.mp3");
    EXPECT_TRUE(audio().musicLoops());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    // Effects stay on record after stopAllEffects, so both can still be inspected here. The ids
    // differ and are not 0.
    ASSERT_EQ(audio().effects().size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(audio().effects()[1].file, "boom.wav");
    EXPECT_FLOAT_EQ(audio().effects()[1].gain, 0.5f);
    EXPECT_FALSE(audio().effects()[0].loop);
    EXPECT_EQ(audio().calls(),
              (std::vector<std::string>{"playBackgroundMusic bg.mp3", "playEffect tap.wav",
                                        "playEffect boom.wav", "stopAllEffects", "stopBackgroundMusic"}));
}

TEST_F(AudioTest, MusicVolumeIsClampedToZeroToOne)
{
    // NaN fails every comparison, so it could slip through a simple clamp; it has to end as 0.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f},  {0.4f, 0.4f}, {1.0f, 1.0f},
                                             {-0.5f, 0.0f}, {3.0f, 1.0f}, {NAN, 0.0f}};
    for (const auto& [asked, kept] : cases) {
        Audio::instance().setBackgroundMusicVolume(asked);
        EXPECT_FLOAT_EQ(Audio::instance().getBackgroundMusicVolume(), kept) << asked;
    }
}

// A headless program run kept every effect it played: 23 MB after 20,000 level retries.
TEST_F(AudioTest, ResetGivesSilentAudioThatKeepsNoEffectsButTheMusicState)
{
    // From here on the service is no longer the recording, so the checks go through the instance
    // alone.
    Audio::reset();
    Audio& sound = Audio::instance();
    EXPECT_EQ(dynamic_cast<RecordingAudio*>(&sound), nullptr);
    const unsigned first = sound.playEffect("tap.wav");
    EXPECT_NE(first, 0u);
    EXPECT_NE(sound.playEffect("tap.wav"), first);
    sound.playBackgroundMusic("bg.mp3", true);
    sound.setBackgroundMusicVolume(0.25f);
    EXPECT_TRUE(sound.isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(sound.getBackgroundMusicVolume(), 0.25f);
    sound.stopBackgroundMusic();
    EXPECT_FALSE(sound.isBackgroundMusicPlaying());
}

TEST(AdsBridgeTest, TheDefaultWritesOneLogLinePerCall)
{
    AdsBridge::reset();
    LogCapture logs;
    AdsBridge::instance().showBanner(1);
    EXPECT_EQ(logs.entries().size(), 1u);
    EXPECT_TRUE(logs.contains("1"));
    AdsBridge::instance().showFullScreenAd();
    EXPECT_EQ(logs.entries().size(), 2u);
}

TEST(AdsBridgeTest, TheRecordingBridgeKeepsTheCallsAndLogsNothing)
{
    auto ads = std::make_unique<RecordingAds>();
    // Taken before the move, because the bridge owns the object afterwards. The pointer is good
    // only until the reset at the end, which also restores the default for later tests.
    RecordingAds* recording = ads.get();
    AdsBridge::setInstance(std::move(ads));
    LogCapture logs;
    AdsBridge::instance().showBanner(1);
    AdsBridge::instance().showFullScreenAd();
    AdsBridge::instance().showFullScreenAd();
    EXPECT_EQ(recording->banners(), std::vector<int>{1});
    EXPECT_EQ(recording->fullScreenAds(), 2);
    EXPECT_TRUE(logs.entries().empty());
    AdsBridge::reset();
}

} // namespace
