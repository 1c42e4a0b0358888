/*
 * Each call updates the state or counter it concerns and adds one line to calls_, so tests can
 * check totals as well as order. History is not cleared by the stop calls.
 */
#include "engine/audio/RecordingAudio.h"

namespace eng {

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop)
{
    musicFile_ = file;
    musicLoop_ = loop;
    musicPlaying_ = true;
    ++musicStarts_;
    calls_.push_back("playBackgroundMusic " + file);
}

void RecordingAudio::stopBackgroundMusic()
{
    musicPlaying_ = false;
    ++musicStops_;
    calls_.push_back("stopBackgroundMusic");
}

void RecordingAudio::setBackgroundMusicVolume(float volume)
{
    volume_ = clampVolume(volume);
    calls_.push_back("setBackgroundMusicVolume");
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    const unsigned id = nextId_++;
    // Pitch, pan and gain are kept exactly as passed, without clamping.
    effects_.push_back({file, loop, pitch, pan, gain, id});
    calls_.push_back("playEffect " + file);
    return id;
}

void RecordingAudio::stopAllEffects()
{
    ++effectStops_;
    calls_.push_back("stopAllEffects");
}

} // namespace eng
