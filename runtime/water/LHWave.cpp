/*
 * Computes a bump's depth at a point and advances the bump by one step. valueAt() reads the
 * amplitude, phase, halfWidth and centre that step() last wrote, and isFinished() judges the edges
 * and step count it left.
 */
#include "runtime/water/LHWave.h"

#include <cmath>
#include <numbers>

float LHWave::sinEaseOut(float t, float b, float c, float d)
{
    const float progress = t / d;
    return static_cast<float>(c * std::sin(progress * (std::numbers::pi / 2.0)) + b);
}

float LHWave::sinEaseInOut(float t, float b, float c, float d)
{
    const float half = -c / 2.0f;
    return static_cast<float>(half * (std::cos(t * std::numbers::pi / d) - 1.0) + b);
}

float LHWave::valueAt(float x) const
{
    if (left > x || right < x) return 0.0f;
    const float base = waveBlock_ ? waveBlock_((x - left + phase) / waveLength) : 1.0f;
    float v = base * amplitude;
    if (clampBlock_) {
        // Eases from v at the centre to 0 at halfWidth, in whole points: 3.7 from the centre
        // counts as 3.
        const float t = std::fabs(std::trunc(x - centre));
        v = clampBlock_(t, v, -v, halfWidth);
    }
    return v;
}

void LHWave::step()
{
    if (decayBlock_) {
        amplitude = decayBlock_(static_cast<float>(steps), startAmplitude, -startAmplitude,
                                static_cast<float>(stepLimit));
        // Counted after the call, so the first step still eases from t = 0.
        steps += 1;
    }
    phase += phaseVelocity;
    left += moveVelocity;
    right += moveVelocity;
    halfWidth = (right - left) / 2.0f;
    centre = left + halfWidth;
}

bool LHWave::isFinished(float width) const
{
    return (decayBlock_ && steps >= stepLimit) || (right <= 0.0f && moveVelocity <= 0.0f) ||
           (left >= width && moveVelocity >= 0.0f);
}
