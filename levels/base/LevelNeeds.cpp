/*
 * Lists the node names and files a level depends on by reading its description, without loading
 * anything. The two per-level lists walk the mechanics through collect(), which hands each spec to
 * a generic lambda that picks the fields of its kind. addOnce() drops repeats and keeps the order
 * of first appearance. The shared list is fixed and does not depend on the level.
 */
#include "levels/base/LevelNeeds.h"

#include "levels/base/LevelTexts.h"

#include <algorithm>
#include <type_traits>

namespace {

// An empty name stands for a field the description left unset and is skipped. The search is
// linear, which keeps the order that a sorted set would lose.
void addOnce(std::vector<std::string>& names, const std::string& name)
{
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// `names` with what `pick(names, spec)` adds for each mechanic of the level.
template <typename Pick>
std::vector<std::string> collect(const LevelDescription& level, std::vector<std::string> names, Pick pick)
{
    // Each spec is a variant, and std::visit calls `pick` with its concrete type. `names` is the
    // function's own copy, so names passed in at the start count as already listed.
    for (const MechanicSpec& mechanic : level.mechanics)
        std::visit([&](const auto& spec) { pick(names, spec); }, mechanic);
    return names;
}

} // namespace

std::vector<std::string> sceneNodeNames(const LevelDescription& level)
{
    // Hidden nodes come right after the ball. One that a mechanic also uses keeps this early place
    // and is not listed again.
    std::vector<std::string> start{LevelTexts::kBallNode};
    for (const std::string& hidden : level.hiddenNodes)
        addOnce(start, hidden);
    // The type is tested at compile time, so each kind compiles only the branch whose fields it
    // has. A kind without a branch adds nothing and causes no error: a new spec that names scene
    // nodes needs its own branch here.
    return collect(level, start, [](std::vector<std::string>& names, const auto& spec) {
        using Spec = std::decay_t<decltype(spec)>;
        if constexpr (std::is_same_v<Spec, BoxTapSpec>) {
            for (const BoxSpec& box : spec.boxes)
                addOnce(names, box.node);
        } else if constexpr (std::is_same_v<Spec, WhistlePickupSpec>) {
            for (const WhistleSpec& whistle : spec.whistles)
                addOnce(names, whistle.node);
        } else if constexpr (std::is_same_v<Spec, BallHitBoxSpec>) {
            addOnce(names, spec.box.node);
        } else if constexpr (std::is_same_v<Spec, TeleportRingSpec>) {
            addOnce(names, spec.ringNode);
        } else if constexpr (std::is_same_v<Spec, GoalNetSpec>) {
            addOnce(names, spec.net);
        } else if constexpr (std::is_same_v<Spec, BombSpec>) {
            addOnce(names, spec.node);
            // The nodes the bomb pushes and those it clears are listed too, as they are named in
            // its spec and not by a mechanic of their own.
            for (const PushSpec& push : spec.pushes)
                addOnce(names, push.node);
            for (const std::string& cleared : spec.clears)
                addOnce(names, cleared);
        } else if constexpr (std::is_same_v<Spec, FanSpec>) {
            addOnce(names, spec.touchNode);
            addOnce(names, spec.imageNode);
        } else if constexpr (std::is_same_v<Spec, FanStreamSpec>) {
            addOnce(names, spec.fanNode);
        } else if constexpr (std::is_same_v<Spec, BumpSpec>) {
            addOnce(names, spec.node);
        } else if constexpr (std::is_same_v<Spec, BombArmingSpec>) {
            addOnce(names, spec.bomb);
            addOnce(names, spec.trigger);
        } else if constexpr (std::is_same_v<Spec, GiveWayBlockSpec>) {
            addOnce(names, spec.node);
        } else if constexpr (std::is_same_v<Spec, DisarmingContactSpec>) {
            addOnce(names, spec.bomb);
            addOnce(names, spec.box);
        }
    });
}

std::vector<std::string> mechanicFiles(const LevelDescription& level)
{
    // Starts from an empty list. As above, a spec kind without a branch passes silently, so one
    // that opens a file by name has to be added here.
    return collect(level, {}, [](std::vector<std::string>& files, const auto& spec) {
        using Spec = std::decay_t<decltype(spec)>;
        if constexpr (std::is_same_v<Spec, BoxTapSpec>) {
            for (const BoxSpec& box : spec.boxes)
                addOnce(files, box.effect);
        } else if constexpr (std::is_same_v<Spec, BallHitBoxSpec>) {
            addOnce(files, spec.box.effect);
        } else if constexpr (std::is_same_v<Spec, MarkerGoalSpec> || std::is_same_v<Spec, HiddenMarkerSpec>) {
            addOnce(files, spec.image);
        } else if constexpr (std::is_same_v<Spec, TeleportRingSpec>) {
            // The marker image counts only when no ring node is named; otherwise the ring is a
            // scene node and appears in sceneNodeNames() instead.
            if (spec.ringNode.empty()) addOnce(files, spec.markerImage);
        } else if constexpr (std::is_same_v<Spec, FanSpec>) {
            // Every fan sound setting other than None asks for this one file.
            if (spec.sound != FanSound::None) addOnce(files, LevelTexts::kFanSound);
        }
    });
}

const std::vector<std::string>& sharedLevelFiles()
{
    using namespace LevelTexts;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The list is written by hand: a file newly used by every level's HUD or panels must be
    // added to it.
    static const std::vector<std::string> files{
        kStartSound,         kTapSound,         kButtonSound,      kPopupSound,         kBlastSound,
        kPauseButtonImage,   kRetryButtonImage, kHomeButtonImage,  kMapButtonImage,     kNextButtonImage,
        kDimImage,           kPausePanelImage,  kFailedPanelImage, kCompletePanelImage, kStarSlotImage,
        kStarImage,          kLevelBadgeImage,  kStarEffect,       kGoalEffect,         kCelebrationEffect1,
        kCelebrationEffect2, kSquareEffect,     kRectangleEffect,  kTriangleEffect,     kSquareEffect2,
        kBlastEffect,
    };
    return files;
}
