#pragma once

#include <cstdint>
#include <functional>

// One bump of a water's surface between a left and a right edge (wave-space points): a wave
// function scaled by an amplitude that may decay over a number of steps, faded towards the edges
// by an envelope. A step is one drawing pass.
class LHWave {
public:
    // (t, b, c, d): from b at t = 0 by c at t = d.
    using Easing = std::function<float(float t, float b, float c, float d)>;
    using Function = std::function<float(float)>;

    virtual ~LHWave() = default;

    // c sin((t / d) pi/2) + b.
    static float sinEaseOut(float t, float b, float c, float d);
    // (-c / 2)(cos(t pi / d) - 1) + b.
    static float sinEaseInOut(float t, float b, float c, float d);

    void setDecayBlock(Easing block) { decayBlock_ = std::move(block); }
    const Easing& getDecayBlock() const { return decayBlock_; }
    void setClampBlock(Easing block) { clampBlock_ = std::move(block); }
    void setWaveBlock(Function block) { waveBlock_ = std::move(block); }

    // The depth (points) this wave adds at wave-space x; 0 outside its edges.
    float valueAt(float x) const;
    // Decays the amplitude, moves the phase and both edges.
    void step();
    // Whether the wave is over: decayed to its limit, or travelled out of [0, width].
    bool isFinished(float width) const;

    float waveLength = 0.0f;
    float amplitude = 0.0f;
    // The amplitude when the wave joined a water; the decay runs from it to zero.
    float startAmplitude = 0.0f;
    float phase = 0.0f;
    float phaseVelocity = 0.0f;
    // Points per step, added to both edges.
    float moveVelocity = 0.0f;
    float left = 0.0f;
    float right = 1000.0f;
    float halfWidth = 0.0f;
    float centre = 0.0f;
    std::int32_t steps = 0;
    std::int32_t stepLimit = 0;

private:
    Easing decayBlock_;
    Easing clampBlock_;
    Function waveBlock_;
};
