#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Mono 16-bit PCM.
struct Pcm {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
};

// The bytes of a RIFF/WAVE file holding `pcm`.
std::string wavBytes(const Pcm& pcm);
// Writes wavBytes(pcm), creating missing parent folders. False when it cannot.
bool writeWav(const std::string& path, const Pcm& pcm);

} // namespace content
