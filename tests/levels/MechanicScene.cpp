/*
 * Builds a scene file for a level description from the node names it uses, so its mechanics can
 * run without the level's own layout. kindOf finds which mechanic claims a name, piece turns that
 * kind into a scene piece, and onMechanicScene lays the pieces on a grid, writes the file and
 * returns the description pointing at it.
 */
#include "tests/levels/MechanicScene.h"

#include "levels/base/LevelNeeds.h"
#include "levels/base/LevelTexts.h"
#include "tools/content/LevelScenes.h"

#include <filesystem>
#include <type_traits>

namespace {

using content::LevelPiece;

constexpr int kColumns = 5;
constexpr double kLeft = 100.0;
constexpr double kTop = 920.0;
constexpr double kColumnStep = 140.0;
constexpr double kRowStep = 130.0;
constexpr double kFloorTop = 64.0;

enum class Kind { Box, Net, Whistle, Bomb, Fan };

// The loop runs on after a match, so if two mechanics claim one name the later one decides. A name
// that none of these four specs claims stays a box.
Kind kindOf(const LevelDescription& level, const std::string& name)
{
    Kind kind = Kind::Box;
    for (const MechanicSpec& mechanic : level.mechanics) {
        std::visit(
            [&](const auto& spec) {
                using Spec = std::decay_t<decltype(spec)>;
                if constexpr (std::is_same_v<Spec, GoalNetSpec>) {
                    if (spec.net == name) kind = Kind::Net;
                } else if constexpr (std::is_same_v<Spec, WhistlePickupSpec>) {
                    for (const WhistleSpec& whistle : spec.whistles)
                        if (whistle.node == name) kind = Kind::Whistle;
                } else if constexpr (std::is_same_v<Spec, BombSpec>) {
                    if (spec.node == name) kind = Kind::Bomb;
                } else if constexpr (std::is_same_v<Spec, FanSpec>) {
                    if (spec.imageNode == name) kind = Kind::Fan;
                }
            },
            mechanic);
    }
    return kind;
}

LevelPiece piece(Kind kind, const std::string& name, sw::Point at)
{
    switch (kind) {
    case Kind::Net:
        return content::net(name, at);
    case Kind::Whistle:
        return content::whistle(name, at);
    case Kind::Bomb:
        return content::bomb(name, at);
    case Kind::Fan:
        return content::fan(name, at);
    case Kind::Box:
        break;
    }
    return content::box(name, content::BoxLook::Square, at);
}

} // namespace

LevelDescription onMechanicScene(LevelDescription level, const TempFolder& folder)
{
    const std::string file = folder / ("Mechanics_" + std::to_string(level.number) + ".lhplist");
    content::LevelLayout layout{file, {content::wall({{0, 0}, {768, kFloorTop}})}};
    int place = 0;
    for (const std::string& name : sceneNodeNames(level)) {
        if (name == LevelTexts::kBallNode) continue;
        // Places fill row by row from the top left: place 7 is column 2 of row 1, so x = 100 + 2 *
        // 140 = 380 and y = 920 - 130 = 790. The skipped ball uses up no place.
        const sw::Point at{kLeft + kColumnStep * (place % kColumns), kTop - kRowStep * (place / kColumns)};
        layout.pieces.push_back(piece(kindOf(level, name), name, at));
        ++place;
    }
    layout.pieces.push_back(content::ball({384, kFloorTop + 24}));
    // The folder must exist before the scene is written into it.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    content::levelScene(layout).write(file);
    level.sceneFile = file;
    return level;
}
