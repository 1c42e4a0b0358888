#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudio.h"

namespace eng {

namespace {
std::unique_ptr<Audio>& current()
{
    static std::unique_ptr<Audio> audio = std::make_unique<RecordingAudio>();
    return audio;
}
} // namespace

Audio& Audio::instance()
{
    return *current();
}

void Audio::setInstance(std::unique_ptr<Audio> audio)
{
    current() = audio ? std::move(audio) : std::make_unique<RecordingAudio>();
}

} // namespace eng
