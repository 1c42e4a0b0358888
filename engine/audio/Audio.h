#pragma once

#include <memory>
#include <string>

namespace eng {

// What the game asks of sound: one background music track with a volume, and effects.
// The process has one instance; by default it is a SilentAudio.
class Audio {
public:
    virtual ~Audio() = default;

    static Audio& instance();
    // Takes ownership; null restores a fresh SilentAudio.
    static void setInstance(std::unique_ptr<Audio> audio);
    static void reset() { setInstance(nullptr); }

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    // Clamped to 0..1; a volume that is not a number gives 0.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // Answers an id for the effect, 0 when it could not be played.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stopAllEffects() = 0;

protected:
    // The music volume kept for `volume`, the same for every backend.
    static float clampVolume(float volume);
};

} // namespace eng
