/*
 * Stands in for a sound backend and answers as if every request succeeded. Besides the state the
 * interface reports, it keeps counters, a list of effects and a text log, which the accessors
 * expose for reading. Its history lasts as long as the object, so a fresh count needs a fresh
 * object.
 */
#pragma once

#include "engine/audio/Audio.h"

#include <vector>

namespace eng {

// Audio for tests: plays nothing, keeps every call.
class RecordingAudio : public Audio {
public:
    // The arguments of one playEffect call, with the id it returned.
    struct Effect {
        std::string file;
        bool loop;
        float pitch;
        float pan;
        float gain;
        unsigned id;
    };

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return volume_; }
    // True from a start until a stop, even for a track that does not loop, as no playing time
    // passes here.
    bool isBackgroundMusicPlaying() const override { return musicPlaying_; }
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopAllEffects() override;

    // The music last started ("" before any), and whether it loops.
    const std::string& musicFile() const { return musicFile_; }
    bool musicLoops() const { return musicLoop_; }
    int musicStarts() const { return musicStarts_; }
    // Counts every stop call, also when no music was playing.
    int musicStops() const { return musicStops_; }
    // In call order. Entries remain after stopAllEffects, so this is not a list of what is
    // sounding.
    const std::vector<Effect>& effects() const { return effects_; }
    int effectStops() const { return effectStops_; }
    // Every call in order, as "playEffect bang.wav" and the like.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::string musicFile_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    int musicStarts_ = 0;
    int musicStops_ = 0;
    float volume_ = 1.0f;
    std::vector<Effect> effects_;
    int effectStops_ = 0;
    // Starts at 1 because 0 tells the caller that an effect was not played.
    unsigned nextId_ = 1;
    std::vector<std::string> calls_;
};

} // namespace eng
