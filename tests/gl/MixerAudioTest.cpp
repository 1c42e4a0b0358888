/*
 * Plays short generated sounds through the SDL mixer backend and checks what it reports about
 * effects, music, volume and the log. Tests write WAV data into a temporary asset folder, start it
 * by file name and then query the playing state; an effect is known by its id, with 0 meaning that
 * nothing plays. The checks also hold on a machine without a sound device, where the backend uses
 * SDL's dummy driver and may log a line about it.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/CaseName.h"
#include "tests/support/ServicesTest.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

// A bound on waiting for a short effect to end; it ends a stuck test, it measures nothing.
constexpr auto kEffectEndLimit = std::chrono::seconds(10);

// Appends the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// Low half first, so 0x12345678 is written as 78 56 34 12.
void put32(std::string& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit WAV file of a tone lasting `seconds`.
std::string wav(double seconds)
{
    constexpr std::uint32_t rate = 22050;
    // Rounded down to whole samples: 0.1 seconds gives 2205, which is 4410 bytes of data.
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::string data;
    // A step of 0.06 radians per sample is a tone of about 211 Hz. Samples pass through int16_t
    // first because converting a negative double straight to an unsigned type is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples. For 0.1 seconds it is 4446.
    put32(out, 36 + static_cast<std::uint32_t>(data.size()));
    out += "WAVEfmt ";
    // Length of the format fields that follow, up to the bits per sample: 2 + 2 + 4 + 4 + 2 + 2.
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    // Bytes per second, followed by bytes per sample frame and bits per sample. With one 16-bit
    // channel these are 44100, 2 and 16, and they must change together if the format does.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, static_cast<std::uint32_t>(data.size()));
    return out + data;
}

class MixerAudioTest : public ServicesTest {
protected:
    void SetUp() override
    {
        eng::FileUtils::instance().setAssetRoot(assets.path().string());
        audio = eng::MixerAudio::create();
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override
    {
        // Closes the audio while the base class's services are still up. Left to the member's
        // destructor, it would close only after they had been taken down.
        audio.reset();
        ServicesTest::TearDown();
    }

    TempFolder assets;
    eng::LogCapture logs;
    std::unique_ptr<eng::MixerAudio> audio;
};

TEST_F(MixerAudioTest, EffectPlaysOnceAndEnds)
{
    assets.write("click.wav", wav(0.1));
    const unsigned id = audio->playEffect("click.wav");
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    const auto deadline = std::chrono::steady_clock::now() + kEffectEndLimit;
    // Polls instead of sleeping for a fixed time, so the test goes on as soon as the effect ends
    // and a slow machine gets longer.
    while (audio->isEffectPlaying(id) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio->isEffectPlaying(id)) << "a sound effect does not loop";
    EXPECT_TRUE(logs.entries().empty() || logs.contains("dummy driver"));
}

TEST_F(MixerAudioTest, StopAllEffectsSilencesLoopingOnes)
{
    assets.write("hum.wav", wav(0.2));
    // Looping matters here: an effect that could end by itself would look stopped even if
    // stopAllEffects() did nothing.
    const unsigned first = audio->playEffect("hum.wav", true);
    const unsigned second = audio->playEffect("hum.wav", true);
    ASSERT_NE(first, second);
    EXPECT_TRUE(audio->isEffectPlaying(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->stopAllEffects();
    EXPECT_FALSE(audio->isEffectPlaying(first));
    EXPECT_FALSE(audio->isEffectPlaying(second));
}

struct BadSoundCase {
    const char* name;
    const char* file;
    const char* contents; // null: the file is not there
    // Text looked for in the log; both the effect and the music attempt must produce it.
    const char* logged;
};

class BadSoundTest : public MixerAudioTest, public ::testing::WithParamInterface<BadSoundCase> {};

TEST_P(BadSoundTest, LogsOneLineAndPlaysNothing)
{
    if (GetParam().contents) assets.write(GetParam().file, GetParam().contents);
    EXPECT_EQ(audio->playEffect(GetParam().file), 0u);
    audio->playBackgroundMusic(GetParam().file, true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(logs.count(GetParam().logged), 2) << "one line for the effect, one for the music";
    // Apart from the line about the dummy driver, the two expected lines must be the whole log, so
    // an extra message of any other wording fails as well.
    EXPECT_EQ(logs.entries().size() - static_cast<std::size_t>(logs.count("dummy driver")), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadSoundTest,
    ::testing::Values(BadSoundCase{"Missing", "Button.mp3", nullptr, "cannot find sound Button.mp3"},
                      BadSoundCase{"Undecodable", "bg.mp3", "this is no sound at all", "cannot decode sound"},
                      BadSoundCase{"NoName", "", nullptr, "cannot find sound"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MixerAudioTest, WaveDataUnderAnMp3NamePlaysAsMusicAndAsEffect)
{
    // WAV bytes under an .mp3 name: the format has to be recognised from the contents, not from
    // the extension.
    assets.write("bg.mp3", wav(0.5));
    audio->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_NE(audio->playEffect("bg.mp3"), 0u);
    audio->setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying()) << "muting keeps the track going";
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST(MixerAudioFallbackTest, NoSoundDeviceFallsBackToTheDummyDriverWithOneLine)
{
    eng::LogCapture logs;
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv() may stop being valid when setenv() changes
    // the variable.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-sound-device", 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER); // a fallback made earlier in this process would hide the device
    std::unique_ptr<eng::MixerAudio> audio = eng::MixerAudio::create();
    // The environment is put back before the first ASSERT, which could leave the test early and
    // let the bad driver name reach later tests.
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->driverName(), "dummy");
    EXPECT_EQ(logs.count("playing on the dummy driver"), 1);
}

struct VolumeCase {
    float asked;
    float kept;
};

class MusicVolumeTest : public MixerAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MusicVolumeTest, VolumeIsClampedToTheUnitRange)
{
    audio->setBackgroundMusicVolume(GetParam().asked);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), GetParam().kept);
}

// NaN needs its own case because it compares false with both limits and can slip through a plain
// clamp; it must end as silence. The asked value also names the test.
INSTANTIATE_TEST_SUITE_P(Volumes, MusicVolumeTest,
                         ::testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{2.0f, 1.0f},
                                           VolumeCase{-1.0f, 0.0f}, VolumeCase{NAN, 0.0f}),
                         namedBy(&VolumeCase::asked));

} // namespace
