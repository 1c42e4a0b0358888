/*
 * Maps a level number to its scene file and to the factory that builds its scene. Both tables use
 * the level number itself as index, so slot 0 is a filler and each lookup checks the range before
 * it indexes. Factories must be added before a level can be created; asking for one without a
 * factory costs a log line and yields null.
 */
#include "app/LevelRegistry.h"

#include "engine/core/Log.h"

namespace {

// Scene file of each level, index = level number. Two published names are irregular.
const std::array<std::string, LevelRegistry::kLastLevel + 1> kSceneFiles = {
    "",
    "LH2-Published/Level_1.lhplist",
    "LH2-Published/Level_2.lhplist",
    "LH2-Published/Level_3.lhplist",
    "LH2-Published/Level_4.lhplist",
    "LH2-Published/Level_5.lhplist",
    "LH2-Published/Level_6.lhplist",
    "LH2-Published/Level_7.lhplist",
    "LH2-Published/Level_8.lhplist",
    "LH2-Published/Level_9.lhplist",
    "LH2-Published/Level_10.lhplist",
    "LH2-Published/Level_11.lhplist",
    "LH2-Published/Level_12.lhplist",
    "LH2-Published/Level_13.lhplist",
    "LH2-Published/Level_14.lhplist",
    "LH2-Published/Level_15.lhplist",
    "LH2-Published/Level_16.lhplist",
    "LH2-Published/Level_17.lhplist",
    "LH2-Published/Level_18.lhplist",
    "LH2-Published/Level_19.lhplist",
    "LH2-Published/Level_20.lhplist",
    "LH2-Published/Level_21.lhplist",
    "LH2-Published/Level_22.lhplist",
    "LH2-Published/Level_23.lhplist",
    "LH2-Published/Level_24.lhplist",
    "LH2-Published/Level_25.lhplist",
    "LH2-Published/Level_26.lhplist",
    "LH2-Published/Level_27.lhplist",
    "LH2-Published/Level_28.lhplist",
    "LH2-Published/Level_29.lhplist",
    "LH2-Published/Level_30.lhplist",
    "LH2-Published/Level_31.lhplist",
    "LH2-Published/Level_32.lhplist",
    "LH2-Published/Level_33.lhplist",
    "LH2-Published/Level_34.lhplist",
    "LH2-Published/Level_35.lhplist",
    "LH2-Published/Level_36.lhplist",
    "LH2-Published/Level_37.lhplist",
    "LH2-Published/Level_38.lhplist",
    "LH2-Published/ Level_39.lhplist",
    "LH2-Published/Level_40.lhplist",
    "LH2-Published/Level_41.lhplist",
    "LH2-Published/Level_42.lhplist",
    "LH2-Published/Level_43.lhplist",
    "LH2-Published/Levevl_44.lhplist",
    "LH2-Published/Level_45.lhplist",
};

// sceneFile returns a reference, so the answer for a bad number has to be an object that outlives
// the call.
const std::string kNoFile;

constexpr const char* kBadLevelNumber = "LevelRegistry: no level %d; levels run from 1 to 45";
constexpr const char* kEmptyFactory = "LevelRegistry: empty scene factory for level %d refused";
constexpr const char* kLevelNotBuilt = "Level %d is not built yet";

} // namespace

LevelRegistry& LevelRegistry::instance()
{
    // Built on the first call and shared by every caller afterwards.
    static LevelRegistry registry;
    return registry;
}

const std::string& LevelRegistry::sceneFile(int level)
{
    return isLevelNumber(level) ? kSceneFiles[static_cast<std::size_t>(level)] : kNoFile;
}

void LevelRegistry::add(int level, Factory factory)
{
    if (!isLevelNumber(level)) {
        eng::log(kBadLevelNumber, level);
        return;
    }
    if (!factory) {
        eng::log(kEmptyFactory, level);
        return;
    }
    // A second add for the same level overwrites the first.
    factories_[static_cast<std::size_t>(level)] = std::move(factory);
}

bool LevelRegistry::has(int level) const
{
    // The range test must come first: with level 46 the right side would index past the 46 slots,
    // 0 to 45.
    return isLevelNumber(level) && static_cast<bool>(factories_[static_cast<std::size_t>(level)]);
}

bool LevelRegistry::available(int level) const
{
    if (has(level)) return true;
    eng::log(kLevelNotBuilt, level);
    return false;
}

eng::Scene* LevelRegistry::create(int level) const
{
    // available writes the log line, so nothing more is reported here. Past this point the slot is
    // known to hold a callable; the factory itself may still answer null, which is passed on to
    // the caller.
    if (!available(level)) return nullptr;
    return factories_[static_cast<std::size_t>(level)]();
}

void LevelRegistry::reset()
{
    // Assigning an empty array leaves each slot without a callable, so has answers false for every
    // level until add is called again.
    factories_ = {};
}
