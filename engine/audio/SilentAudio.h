#pragma once

#include "engine/audio/Audio.h"

namespace eng {

// Audio for runs without a sound device (headless programs): plays nothing and keeps nothing
// beyond the music state it reports, so a long run does not grow. Tests record with
// RecordingAudio instead.
class SilentAudio : public Audio {
public:
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return volume_; }
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopAllEffects() override {}

private:
    bool musicPlaying_ = false;
    float volume_ = 1.0f;
    unsigned lastId_ = 0;
};

} // namespace eng
