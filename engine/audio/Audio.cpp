/*
 * Holds the one sound backend of the process, silent from first use until setInstance replaces it,
 * so instance() does not meet a null pointer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudio.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
std::unique_ptr<Audio>& current()
{
    static std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    return audio;
}
} // namespace

Audio& Audio::instance()
{
    return *current();
}

void Audio::setInstance(std::unique_ptr<Audio> audio)
{
    current() = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

float Audio::clampVolume(float volume)
{
    // Tested first because clamp would let NaN through; infinity gives 0 as well, not 1.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

} // namespace eng
