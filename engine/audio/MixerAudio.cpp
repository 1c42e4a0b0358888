/*
 * Plays one music track and up to sixteen overlapping effects through SDL_mixer. create opens the
 * device, falling back to the dummy driver, and returns an object only when one of them opened.
 * Names are resolved to full paths before loading; music is loaded anew for each start, while
 * effect samples stay in a cache that the destructor frees. Each effect gets an id, stored against
 * its channel, by which isEffectPlaying finds it later.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/core/Log.h"
#include "engine/data/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr const char* kDummyDriver = "dummy";
constexpr const char* kNoDevice = "MixerAudio: no sound device (%s); playing on the dummy driver";
constexpr const char* kNoAudio = "MixerAudio: sound cannot be opened: %s";
constexpr const char* kMissingSound = "MixerAudio: cannot find sound %s";
constexpr const char* kUndecodable = "MixerAudio: cannot decode sound %s: %s";
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kEffectChannels = 16;

bool openDevice(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0) return true;
    error = Mix_GetError();
    // SDL picks its driver when the audio subsystem starts, so it is shut down here for a second
    // try to choose again. The error text is copied before that.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixVolume(float unit)
{
    // Maps 0..1 to the mixer's 0..128, so 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::create()
{
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    if (!audio->open()) return nullptr;
    return audio;
}

bool MixerAudio::open()
{
    std::string error;
    if (!openDevice(error)) {
        log(kNoDevice, error.c_str());
        // Override priority makes this hint win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kDummyDriver, SDL_HINT_OVERRIDE);
        if (!openDevice(error)) {
            log(kNoAudio, error.c_str());
            return false;
        }
    }
    opened_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    driver_ = driver ? driver : "";
    Mix_AllocateChannels(kEffectChannels);
    // One slot per mixer channel; 0 marks a channel that has played nothing, as ids start at 1.
    channelEffects_.assign(kEffectChannels, 0);
    return true;
}

MixerAudio::~MixerAudio()
{
    // After a failed open there is nothing to undo: openDevice has already shut down what it
    // started.
    if (!opened_) return;
    // Playback is halted and the music and samples are freed while the mixer is still open;
    // closing it comes after.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_)
        if (entry.second) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL as a whole is shut down only when no other subsystem, such as video, is still running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

std::string MixerAudio::find(const std::string& file) const
{
    const std::string path = file.empty() ? std::string() : FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) log(kMissingSound, file.c_str());
    return path;
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop)
{
    const std::string path = find(file);
    if (path.empty()) return;
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    // No type given: the mixer tells the format from the data, whatever the name says.
    Mix_Music* music = source ? Mix_LoadMUSType_RW(source, MUS_NONE, SDL_TRUE) : nullptr;
    if (!music) {
        log(kUndecodable, path.c_str(), source ? Mix_GetError() : SDL_GetError());
        return;
    }
    // The old track is stopped only once the new one has loaded, so a missing or undecodable file
    // leaves the current music playing.
    stopBackgroundMusic();
    music_ = music;
    Mix_VolumeMusic(mixVolume(volume_));
    // -1 repeats without end and 1 plays once. If starting fails, the track stays in music_ and is
    // freed by the next stop or by the destructor.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) log(kUndecodable, path.c_str(), Mix_GetError());
}

void MixerAudio::stopBackgroundMusic()
{
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudio::setBackgroundMusicVolume(float volume)
{
    volume_ = clampVolume(volume);
    // Applied at once to a playing track; volume_ also keeps it for the next one, and keeps the
    // exact value rather than the mixer's rounded step.
    Mix_VolumeMusic(mixVolume(volume_));
}

bool MixerAudio::isBackgroundMusicPlaying() const
{
    return music_ && Mix_PlayingMusic();
}

// The cache owns the returned sample, so callers must not free it. Names that resolve to the same
// full path share one entry.
Mix_Chunk* MixerAudio::chunk(const std::string& file)
{
    const std::string path = find(file);
    if (path.empty()) return nullptr;
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    // Effects are told by their content too (Mix_LoadWAV_RW reads the header).
    Mix_Chunk* loaded = source ? Mix_LoadWAV_RW(source, SDL_TRUE) : nullptr;
    if (!loaded) {
        log(kUndecodable, path.c_str(), source ? Mix_GetError() : SDL_GetError());
        return nullptr; // not kept: the file may be mended while the game runs
    }
    chunks_[path] = loaded;
    return loaded;
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float, float pan, float gain)
{
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    // -1 takes a free channel. With all of them busy the call fails, and the effect is dropped
    // with id 0 rather than cutting off another. Here 0 repeats means played once, unlike the 1
    // used for music.
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channelEffects_.size()) return 0;
    // Set for each effect, as a channel keeps the volume of the one before.
    Mix_Volume(channel, mixVolume(std::isfinite(gain) ? gain : 0.0f));
    const float side = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Full volume on the near side, less on the far one; centre leaves both at full.
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - side)));
    // A pan of 0.5 gives left 128 and right 255; -1 gives left 255 and right 0.
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + side)));
    Mix_SetPanning(channel, left, right);
    const unsigned id = nextEffect_++;
    channelEffects_[static_cast<std::size_t>(channel)] = id;
    return id;
}

void MixerAudio::stopAllEffects()
{
    Mix_HaltChannel(-1);
}

bool MixerAudio::isEffectPlaying(unsigned id) const
{
    // An id is lost once its channel is reused, which answers false; that is right, since a
    // channel is reused only after its effect has ended.
    for (std::size_t channel = 0; channel < channelEffects_.size(); ++channel)
        if (channelEffects_[channel] == id) return Mix_Playing(static_cast<int>(channel)) != 0;
    return false;
}

} // namespace eng
