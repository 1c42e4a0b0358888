/*
 * Turns one entry of a level's description into the mechanic that runs it. makeMechanic passes the
 * variant to std::visit, which calls the Maker overload for the type it holds, and the caller owns
 * the returned object.
 */
#include "levels/mechanics/MechanicFactory.h"

#include "levels/mechanics/BallHitBox.h"
#include "levels/mechanics/Bomb.h"
#include "levels/mechanics/BombArming.h"
#include "levels/mechanics/BoxTap.h"
#include "levels/mechanics/Bump.h"
#include "levels/mechanics/DisarmingContact.h"
#include "levels/mechanics/Fan.h"
#include "levels/mechanics/FanStream.h"
#include "levels/mechanics/GiveWayBlock.h"
#include "levels/mechanics/GoalNet.h"
#include "levels/mechanics/HiddenMarker.h"
#include "levels/mechanics/MarkerGoal.h"
#include "levels/mechanics/TeleportRing.h"
#include "levels/mechanics/WhistlePickup.h"

namespace {

// A new alternative in MechanicSpec needs an overload here, since std::visit must be able to call
// the visitor with each one. All overloads return the base pointer rather than their own type,
// because std::visit requires one common return type.
struct Maker {
    std::unique_ptr<LevelMechanic> operator()(const BoxTapSpec& s) const
    {
        // The spec is copied into the constructor's by-value parameter and moved from there into
        // spec_, so the mechanic does not refer back to the level's description.
        return std::make_unique<BoxTap>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const WhistlePickupSpec& s) const
    {
        return std::make_unique<WhistlePickup>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const GoalNetSpec& s) const
    {
        return std::make_unique<GoalNet>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const MarkerGoalSpec& s) const
    {
        return std::make_unique<MarkerGoal>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const BombSpec& s) const { return std::make_unique<Bomb>(s); }
    std::unique_ptr<LevelMechanic> operator()(const TeleportRingSpec& s) const
    {
        return std::make_unique<TeleportRing>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const HiddenMarkerSpec& s) const
    {
        return std::make_unique<HiddenMarker>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const FanSpec& s) const { return std::make_unique<Fan>(s); }
    std::unique_ptr<LevelMechanic> operator()(const FanStreamSpec& s) const
    {
        return std::make_unique<FanStream>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const BumpSpec& s) const { return std::make_unique<Bump>(s); }
    std::unique_ptr<LevelMechanic> operator()(const BombArmingSpec& s) const
    {
        return std::make_unique<BombArming>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const BallHitBoxSpec& s) const
    {
        return std::make_unique<BallHitBox>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const GiveWayBlockSpec& s) const
    {
        return std::make_unique<GiveWayBlock>(s);
    }
    std::unique_ptr<LevelMechanic> operator()(const DisarmingContactSpec& s) const
    {
        return std::make_unique<DisarmingContact>(s);
    }
};

} // namespace

std::unique_ptr<LevelMechanic> makeMechanic(const MechanicSpec& spec)
{
    // The type held picks the overload, not the field values: a FanSpec left at its defaults still
    // yields a Fan.
    return std::visit(Maker{}, spec);
}
