/*
 * Describes the pack's particle effects as a table of file names and styles, and adds one writer
 * per entry to the plan. Most entries are short bursts; the two celebration effects are longer
 * fountains derived from a burst.
 */
#include "tools/content/ParticleEffects.h"

#include "levels/base/LevelTexts.h"
#include "tools/content/ParticleFileWriter.h"

#include <string>
#include <vector>

namespace content {
namespace {

struct Effect {
    const char* file;
    ParticleStyle style;
};

ParticleStyle burst(Rgba colour, int count, double speed, double size)
{
    ParticleStyle s;
    s.maxParticles = count;
    s.speed = speed;
    s.startSize = size;
    s.startColor = colour;
    // Keeping the colour and dropping only alpha to 0 makes particles fade out without shifting
    // hue. Fields not set here keep the ParticleStyle defaults, such as emission for 0.3 seconds.
    s.finishColor = {colour.r, colour.g, colour.b, 0};
    return s;
}

ParticleStyle fountain(Rgba colour)
{
    ParticleStyle s = burst(colour, 80, 300, 24);
    s.duration = 1.5;
    s.lifespan = 1.2;
    // Counter-clockwise from +x, 270 degrees points down; with the variance, particles leave
    // between 210 and 330 degrees, from a source spread 300 points to either side.
    s.angle = 270.0;
    s.angleVariance = 60.0;
    s.gravityY = -150.0;
    s.sourceVarianceX = 300.0;
    return s;
}

const std::vector<Effect>& effects()
{
    static const std::vector<Effect> list = {
        {LevelTexts::kSquareEffect, burst({200, 140, 70, 255}, 30, 160, 18)},
        {LevelTexts::kRectangleEffect, burst({220, 160, 90, 255}, 40, 180, 16)},
        {LevelTexts::kTriangleEffect, burst({180, 120, 60, 255}, 30, 150, 20)},
        {LevelTexts::kSquareEffect2, burst({210, 150, 80, 255}, 30, 170, 18)},
        {LevelTexts::kSequreEffect, burst({190, 130, 60, 255}, 30, 160, 18)},
        {LevelTexts::kBlastEffect, burst({255, 150, 40, 255}, 80, 260, 30)},
        {LevelTexts::kStarEffect, burst({255, 220, 60, 255}, 40, 120, 22)},
        {LevelTexts::kGoalEffect, burst({120, 255, 120, 255}, 60, 220, 26)},
        {LevelTexts::kCelebrationEffect1, fountain({255, 120, 200, 255})},
        {LevelTexts::kCelebrationEffect2, fountain({120, 200, 255, 255})},
    };
    return list;
}

} // namespace

void addParticleEffects(PackPlan& plan)
{
    for (const Effect& e : effects()) {
        // The style is copied into the writer, which runs later, when the pack is written.
        plan.add(e.file, [style = e.style](const std::string& path) {
            return writeParticleFile(path, style, kParticleTextureFile);
        });
    }
}

} // namespace content
