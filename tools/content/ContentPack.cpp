/*
 * Gathers the demo pack into one plan: a single PackPlan passes through the content groups in
 * turn, and each gets to add its own entries.
 */
#include "tools/content/ContentPack.h"

#include "tools/content/LevelArt.h"
#include "tools/content/LevelScenes.h"
#include "tools/content/MapScene.h"
#include "tools/content/ParticleEffects.h"
#include "tools/content/ShellImages.h"
#include "tools/content/Sounds.h"

namespace content {

PackPlan contentPlan()
{
    PackPlan plan;
    addShellImages(plan);
    art::addLevelArt(plan);
    addSounds(plan);
    addParticleEffects(plan);
    addMapScene(plan);
    addLevelScenes(plan);
    return plan;
}

} // namespace content
