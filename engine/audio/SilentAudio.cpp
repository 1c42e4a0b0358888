/*
 * Accepts every request and keeps just a playing flag, a volume and the last effect id.
 */
#include "engine/audio/SilentAudio.h"

namespace eng {

void SilentAudio::playBackgroundMusic(const std::string&, bool)
{
    // Stays set until stopped, even for a track that does not loop.
    musicPlaying_ = true;
}

void SilentAudio::stopBackgroundMusic()
{
    musicPlaying_ = false;
}

void SilentAudio::setBackgroundMusicVolume(float volume)
{
    volume_ = clampVolume(volume);
}

unsigned SilentAudio::playEffect(const std::string&, bool, float, float, float)
{
    // 0 means "not played"; ids wrap past it.
    if (++lastId_ == 0) ++lastId_;
    return lastId_;
}

} // namespace eng
