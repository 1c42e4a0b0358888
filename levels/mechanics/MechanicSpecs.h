#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The data a level gives each of its mechanics. A level lists them in its description; taps and
// begin contacts reach them in that order.

// When a tap mechanic answers: only while the level is playing (not after the goal), or at any
// state of the level, each tap then guarded by its own flags.
enum class TapWhen { Playing, AnyState };

// A condition on a flag of the level's board: the mechanic answers only while the flag holds
// `value` (a box behind a bomb, a bomb chained to another).
struct FlagGate {
    std::string flag;
    int value = 0;
};

// How a tapped box leaves play.
enum class BoxLeave {
    AtOnce,      // removed from its parent in the tap itself
    AfterDelay,  // removed by Move_node, which the tap starts
    FadeAndPark, // fades in the tap; Move_node parks it off-screen
};

struct BoxSpec {
    std::string node;   // scene node name
    std::string effect; // particle file shown at the box when tapped
    bool playsSound = true;
};

struct BoxTapSpec {
    std::vector<BoxSpec> boxes; // box 1 first
    BoxLeave leave = BoxLeave::AfterDelay;
    float moveNodeDelay = LevelLayout::kMoveNodeDelay;
    // "Box[n] Touch" by the box's place, or the plain "Box Touch".
    bool numberedLog = true;
    int effectZ = LevelLayout::kEffectZ;
    TapWhen taps = TapWhen::Playing;
    std::optional<FlagGate> gate{};
};

struct WhistleSpec {
    std::string node;
    std::string logText;
    bool costsStar = false; // picking it up leaves two stars on the panel
};

struct WhistlePickupSpec {
    std::vector<WhistleSpec> whistles;
    bool park = false; // parked off-screen instead of removed
};

// The goal net: a begin contact between the net and its partner wins.
struct GoalNetSpec {
    std::string net;
    eng::Vec2 effectAt;       // design point of the goal effect
    bool anyPartner = false;  // any node on the net wins, not only the ball
    bool scaleEffect = false; // the goal effect also takes the design scale factors
    int effectZ = LevelLayout::kLowEffectZ;
};

// A hidden sprite behind the scene: any begin contact while the ball overlaps it wins.
struct MarkerGoalSpec {
    std::string image;
    eng::Vec2 markerAt; // design point
    float markerScale = 1.0f;
    eng::Vec2 effectAt; // design point of the goal effect
    eng::Vec2 push;     // force on the ball at the win, Box2D newtons, for one step
};

// A push a bomb gives a node's body: a Box2D force at its centre or an impulse at its world
// centre, in world units (never scaled by the design factors).
struct PushSpec {
    enum class Kind { Force, Impulse };
    std::string node;
    eng::Vec2 vector;
    Kind kind = Kind::Force;
};

// A bomb: tapped once, it raises its flag, plays its sound, pushes, shows its blast, clears the
// named nodes that are still in the scene and leaves.
struct BombSpec {
    std::string node;
    std::string usedFlag; // bomb_Used on the level's board
    int usedValue = 1;    // what the blast sets the flag to
    std::vector<PushSpec> pushes{};
    std::vector<std::string> clears{}; // removed before the bomb itself
    TapWhen taps = TapWhen::Playing;
    std::optional<FlagGate> gate{};
};

// A scale target of the teleport ring: k times each design factor on its axis, the plain k on
// both axes, or k times scale_Y on both axes.
struct RingScale {
    enum class Kind { DesignAxes, Plain, UniformTimesScaleY };
    Kind kind = Kind::DesignAxes;
    float k = 1.0f;
};

// The teleport ring: a hidden marker sprite the level lays from an existing image; a delivered
// begin contact while the ball overlaps it shrinks and spins the ball, which then jumps to the
// exit and grows back.
struct TeleportRingSpec {
    std::string markerImage;
    eng::Vec2 markerAt; // design point
    float markerScale = 1.0f;
    eng::Vec2 exitAt; // design point
    RingScale shrink{};
    RingScale grow{};
    float growSeconds = LevelLayout::kRingStep;
    bool growSecondsTakeScaleX = false; // the grow lasts growSeconds times scale_X
    float exitSpin = LevelLayout::kRingSpin;
    std::string onceFlag{}; // empty: the ring takes the ball again and again
};

// A bomb made harmless by the box it comes to lie on: a delivered begin contact while the bomb
// is unused and its box overlaps the named box's (both still in the scene) raises the bomb's
// flag and logs; the bomb stays where it is and takes no more taps.
struct DisarmingContactSpec {
    std::string bomb;
    std::string usedFlag; // the bomb's bomb_Used
    std::string box;
    std::string logText;
};

// A hidden marker sprite that nothing tests; it only stands in the scene's tree.
struct HiddenMarkerSpec {
    std::string image;
    eng::Vec2 at; // design point
    float scale = 1.0f;
};

using MechanicSpec = std::variant<BoxTapSpec, WhistlePickupSpec, GoalNetSpec, MarkerGoalSpec, BombSpec,
                                  TeleportRingSpec, HiddenMarkerSpec, DisarmingContactSpec>;
