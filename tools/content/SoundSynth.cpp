/*
 * Turns a list of notes into one run of mono samples: the pitch advances a phase, the phase picks
 * the wave's value, and an envelope and the volume scale it. The phase and the noise state carry
 * over from note to note.
 */
#include "tools/content/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace content {

Pcm synthesize(const std::vector<Note>& notes, int sampleRate)
{
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    std::uint32_t noise = 0x1234567u;
    double phase = 0.0;
    for (const Note& note : notes) {
        const auto count = static_cast<std::size_t>(note.seconds * sampleRate);
        const double attack = std::min(0.01, note.seconds / 4.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
            const double hz = note.fromHz + (note.toHz - note.fromHz) * progress;
            // Adding up per-sample steps, instead of multiplying hz by time, keeps the wave
            // unbroken while the pitch glides. Only the fraction of a cycle is kept.
            phase += hz / sampleRate;
            phase -= std::floor(phase);
            double v = 0.0;
            switch (note.wave) {
            case Wave::Sine:
                v = std::sin(2.0 * std::numbers::pi * phase);
                break;
            case Wave::Square:
                v = phase < 0.5 ? 0.6 : -0.6;
                break;
            case Wave::Triangle:
                v = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                v = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
                break;
            }
            // The first factor climbs from 0 to 1 over the attack; the second falls from 1 to 0.3
            // at the note's last sample.
            const double envelope = std::min(1.0, t / attack) * (1.0 - 0.7 * progress);
            pcm.samples.push_back(
                static_cast<std::int16_t>(std::lround(v * envelope * note.volume * 32000.0)));
        }
    }
    return pcm;
}

} // namespace content
