#pragma once

#include "tools/content/WavWriter.h"

#include <vector>

namespace content {

enum class Wave { Sine, Square, Triangle, Noise };

// One note: a glide from `fromHz` to `toHz` over `seconds`, with a short attack and a decay.
struct Note {
    Wave wave = Wave::Sine;
    double fromHz = 440.0;
    double toHz = 440.0;
    double seconds = 0.1;
    double volume = 0.5; // 0 to 1
};

// The notes one after another; a fixed seed keeps the noise the same on every run.
Pcm synthesize(const std::vector<Note>& notes, int sampleRate = 22050);

} // namespace content
