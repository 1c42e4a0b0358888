/*
 * Keeps a fixed table that pairs each sound's file name with its notes, and adds one writer per
 * entry to the plan. The notes become samples and then WAV data only when that writer is called.
 */
#include "tools/content/Sounds.h"

#include "app/ShellAssets.h"
#include "levels/base/LevelTexts.h"
#include "tools/content/SoundSynth.h"

#include <vector>

namespace content {
namespace {

struct SoundSpec {
    const char* file;
    std::vector<Note> notes;
};

std::vector<Note> melody()
{
    // A short loop: C major arpeggio up and down, twice.
    static constexpr double tones[] = {261.6, 329.6, 392.0, 523.3, 392.0, 329.6, 293.7, 349.2,
                                       440.0, 587.3, 440.0, 349.2, 261.6, 329.6, 392.0, 261.6};
    std::vector<Note> notes;
    // Equal start and end pitches hold each tone steady; 16 tones of 0.25 s make a loop of 4 s.
    for (double hz : tones)
        notes.push_back({Wave::Triangle, hz, hz, 0.25, 0.35});
    return notes;
}

const std::vector<SoundSpec>& sounds()
{
    // Built on the first call and kept, so the returned reference stays valid. Notes in one entry
    // sound in turn, not together: the blast is 0.3 s of noise, then 0.3 s of a sine falling from
    // 120 to 40 Hz.
    static const std::vector<SoundSpec> list = {
        {kMainMusic, melody()},
        {kMainPlayClick, {{Wave::Square, 900, 600, 0.06, 0.4}}},
        {LevelTexts::kButtonSound, {{Wave::Sine, 700, 500, 0.08, 0.6}}},
        {LevelTexts::kStartSound, {{Wave::Sine, 1800, 2200, 0.25, 0.4}, {Wave::Sine, 2200, 1900, 0.35, 0.4}}},
        {LevelTexts::kPopupSound, {{Wave::Sine, 400, 800, 0.12, 0.5}, {Wave::Sine, 800, 1000, 0.1, 0.4}}},
        {LevelTexts::kTapSound, {{Wave::Noise, 0, 0, 0.05, 0.5}, {Wave::Sine, 300, 150, 0.1, 0.5}}},
        {LevelTexts::kBlastSound, {{Wave::Noise, 0, 0, 0.3, 0.7}, {Wave::Sine, 120, 40, 0.3, 0.6}}},
        {LevelTexts::kFanSound, {{Wave::Noise, 0, 0, 0.4, 0.3}, {Wave::Triangle, 180, 240, 0.4, 0.3}}},
    };
    return list;
}

} // namespace

void addSounds(PackPlan& plan)
{
    for (const SoundSpec& s : sounds()) {
        plan.add(s.file,
                 [notes = s.notes](const std::string& path) { return writeWav(path, synthesize(notes)); });
    }
}

} // namespace content
