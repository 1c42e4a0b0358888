/*
 * Checks LHWave against numbers worked out by hand: the value at a position, the movement made by
 * stepping, and the two static easing functions. The tests write the wave's public fields directly
 * and then read results back. A test builds its own wave, so no state passes from one to the next.
 */
#include "runtime/water/LHWave.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace {

struct ValueCase {
    const char* name;
    float x;
    float value;
};

// A wave from 0 to 100 of amplitude 4 and wave length 10 over the sine, no envelope.
class SineWaveValue : public ::testing::TestWithParam<ValueCase> {};

// The wave length divides the position before the sine is taken, so a full period spans 2 pi * 10,
// about 62.8, and not 10.
TEST_P(SineWaveValue, IsTheSineOfTheScaledPositionTimesTheAmplitude)
{
    LHWave wave;
    wave.setWaveBlock([](float x) { return std::sin(x); });
    wave.left = 0;
    wave.right = 100;
    wave.waveLength = 10;
    wave.amplitude = 4;
    EXPECT_NEAR(wave.valueAt(GetParam().x), GetParam().value, 1e-5);
}

// Both edges belong to the wave: at 100 the angle is 10 radians and the value 4 * sin(10), about
// -2.18, while 1 beyond either edge gives 0.
INSTANTIATE_TEST_SUITE_P(
    Samples, SineWaveValue,
    ::testing::Values(ValueCase{"AtTheLeftEdge", 0, 0},
                      ValueCase{"AQuarterPeriodIn", 10 * std::numbers::pi_v<float> / 2, 4},
                      ValueCase{"AtTheRightEdge", 100, 4 * std::sin(10.0f)},
                      ValueCase{"LeftOfTheWave", -1, 0}, ValueCase{"RightOfTheWave", 101, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LHWaveTest, WithoutAWaveBlockTheValueIsTheAmplitude)
{
    LHWave wave;
    wave.amplitude = 3;
    EXPECT_FLOAT_EQ(wave.valueAt(500), 3);
}

// The envelope gives the full value at the centre and nothing at the edges.
TEST(LHWaveTest, TheClampBlockFadesTheWaveTowardsItsEdges)
{
    LHWave wave;
    wave.setClampBlock(LHWave::sinEaseInOut);
    wave.left = 0;
    wave.right = 100;
    wave.amplitude = 2;
    // The edges were set directly, so a step comes before the reads; the stepping test below
    // expects halfWidth and centre to agree with the edges after it.
    wave.step();
    EXPECT_FLOAT_EQ(wave.valueAt(50), 2);
    EXPECT_NEAR(wave.valueAt(0), 0, 1e-6);
    EXPECT_NEAR(wave.valueAt(100), 0, 1e-6);
    // 25 is halfway between edge and centre, where the ease yields half: 2 * 0.5 = 1.
    EXPECT_NEAR(wave.valueAt(25), 1, 1e-6);
}

TEST(LHWaveTest, StepsMoveThePhaseAndTheEdges)
{
    LHWave wave;
    wave.left = 10;
    wave.right = 30;
    wave.phaseVelocity = 0.5f;
    wave.moveVelocity = -4;
    wave.step();
    wave.step();
    // Two steps add each velocity twice: the edges move by 2 * -4 = -8, from 10 and 30 to 2 and
    // 22. The width stays 20, so halfWidth is 10 and centre 2 + 10 = 12.
    EXPECT_FLOAT_EQ(wave.phase, 1);
    EXPECT_FLOAT_EQ(wave.left, 2);
    EXPECT_FLOAT_EQ(wave.right, 22);
    EXPECT_FLOAT_EQ(wave.halfWidth, 10);
    EXPECT_FLOAT_EQ(wave.centre, 12);
}

struct EaseCase {
    const char* name;
    float t;
    float easeOut;
    float easeInOut;
};

// From 8 by -8 over 4 steps.
class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, RunsFromTheStartToTheEndValue)
{
    // The arguments are time, start value, change and duration; the third is not the end value,
    // which is 8 + -8 = 0.
    EXPECT_NEAR(LHWave::sinEaseOut(GetParam().t, 8, -8, 4), GetParam().easeOut, 1e-5);
    EXPECT_NEAR(LHWave::sinEaseInOut(GetParam().t, 8, -8, 4), GetParam().easeInOut, 1e-5);
}

// Halfway, easing out has covered sin(pi/4) of the change, 8 - 5.66 = 2.34, and easing in and out
// half of it, 8 - 4 = 4.
INSTANTIATE_TEST_SUITE_P(Steps, Easing,
                         ::testing::Values(EaseCase{"Start", 0, 8, 8},
                                           EaseCase{"Halfway", 2, 8 - 8 * std::sqrt(0.5f), 4},
                                           EaseCase{"End", 4, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
