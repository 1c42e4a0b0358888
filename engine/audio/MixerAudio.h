#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace eng {

// Sound through SDL2_mixer. Where no sound device opens, SDL's dummy driver is used instead,
// so that the game runs the same without sound. Files are found through the file utilities
// and decoded by their content, not their name; one that is missing or cannot be decoded
// writes one log line and plays nothing. Effects keep their decoded samples for reuse.
class MixerAudio : public Audio {
public:
    // Null with one log line when not even the dummy driver opens.
    static std::unique_ptr<MixerAudio> create();

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return volume_; }
    bool isBackgroundMusicPlaying() const override;
    // Pitch is not changed (the game plays every effect at 1); pan -1 (left) to 1 (right).
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopAllEffects() override;

    // Whether the effect with this id is still sounding.
    bool isEffectPlaying(unsigned id) const;
    // The SDL audio driver in use ("dummy" when there was no sound device).
    const std::string& driverName() const { return driver_; }

    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

private:
    MixerAudio() = default;
    bool open();
    // The full path of a sound file, or "" with a log line.
    std::string find(const std::string& file) const;
    Mix_Chunk* chunk(const std::string& file);

    bool opened_ = false;
    std::string driver_;
    Mix_Music* music_ = nullptr;
    float volume_ = 1.0f;
    std::map<std::string, Mix_Chunk*> chunks_; // by full path
    std::vector<unsigned> channelEffects_;     // the effect id last played on each channel
    unsigned nextEffect_ = 1;
};

} // namespace eng
