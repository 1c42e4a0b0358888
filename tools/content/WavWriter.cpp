/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, and then writes it
 * in one go. The byte helpers put the lowest byte first, as RIFF requires, whatever the machine's
 * own order.
 */
#include "tools/content/WavWriter.h"

#include "tools/scenewriter/PlistXml.h"

namespace content {
namespace {

void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFFu);
}

void put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFFu);
    out += static_cast<char>((v >> 8) & 0xFFu);
}

} // namespace

std::string wavBytes(const Pcm& pcm)
{
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2u);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    std::string out;
    out.reserve(44u + dataBytes);
    out += "RIFF";
    // Counts what follows this field: the other 36 header bytes plus the data. Three samples give
    // 6 data bytes, 42 here and a file of 50.
    put32(out, 36u + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16); // format chunk size
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2u); // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, 16);        // bits per sample
    out += "data";
    put32(out, dataBytes);
    for (std::int16_t s : pcm.samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool writeWav(const std::string& path, const Pcm& pcm)
{
    return sw::writeFileBytes(path, wavBytes(pcm));
}

} // namespace content
