#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"

#include <initializer_list>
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

// Several such conditions, all of which must hold (a bomb chained to another and armed as
// well). One gate converts to it; none always holds.
struct FlagGates {
    FlagGates() = default;
    FlagGates(FlagGate one) : all{std::move(one)} {}
    FlagGates(std::initializer_list<FlagGate> gates) : all(gates) {}
    std::vector<FlagGate> all;
};

// How a tapped box leaves play. A parked box keeps its node at its list's parking point, its
// body switched off.
enum class BoxLeave {
    AtOnce,      // removed from its parent in the tap itself
    AfterDelay,  // removed by Move_node, which the tap starts
    FadeAndPark, // fades in the tap; Move_node parks it
    Park,        // parked by Move_node, without a fade
    ParkInTap,   // parked in the tap, after its effect; Move_node parks it again
};

struct BoxSpec {
    std::string node;   // scene node name
    std::string effect; // particle file shown at the box when tapped
    bool playsSound = true;
    std::optional<BoxLeave> leave{}; // where this box leaves otherwise than its list
    std::optional<FlagGate> gate{};  // this box alone answers only while the flag holds
};

struct BoxTapSpec {
    std::vector<BoxSpec> boxes; // box 1 first
    BoxLeave leave = BoxLeave::AfterDelay;
    eng::Vec2 parkAt = LevelLayout::kParkAt; // design point
    float moveNodeDelay = LevelLayout::kMoveNodeDelay;
    // "Box[n] Touch" by the box's place, or the plain "Box Touch".
    bool numberedLog = true;
    // The number the first box logs; the others count on from it.
    int firstNumber = 1;
    int effectZ = LevelLayout::kEffectZ;
    TapWhen taps = TapWhen::Playing;
    std::optional<FlagGate> gate{};
};

// A box the ball pops: a delivered begin contact while the ball's box overlaps it runs a box
// tap's actions, and the level's Move_node removes it with the tapped boxes. It takes no taps.
struct BallHitBoxSpec {
    BoxSpec box;
    int number = 1; // its place in the level's box order, logged as "Box[n] Touch"
    float moveNodeDelay = LevelLayout::kMoveNodeDelay;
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
    std::optional<FlagGate> gate{}; // the push alone waits for this flag; the blast goes on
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
    FlagGates gate{};
};

// A scale target of the teleport ring: k times each design factor on its axis, the plain k on
// both axes, or k times one of the factors on both axes.
struct RingScale {
    enum class Kind { DesignAxes, Plain, UniformTimesScaleX, UniformTimesScaleY };
    Kind kind = Kind::DesignAxes;
    float k = 1.0f;
};

// The teleport ring: a hidden marker sprite the level lays from an existing image, or a node of
// the scene file; a delivered begin contact while the ball overlaps it shrinks and spins the
// ball, which then jumps to the exit and grows back.
struct TeleportRingSpec {
    std::string markerImage{};
    std::string ringNode{}; // the scene node that is the ring; the marker fields are then unused
    eng::Vec2 markerAt{};   // design point
    float markerScale = 1.0f;
    std::optional<float> markerScaleY{}; // the marker's y factor where it differs from its x one
    eng::Vec2 exitAt;                    // design point
    RingScale shrink{};
    RingScale grow{};
    float growSeconds = LevelLayout::kRingStep;
    bool growSecondsTakeScaleX = false;            // the grow lasts growSeconds times scale_X
    float exitDelay = LevelLayout::kRingJumpDelay; // from the entry to the jump
    float exitSpin = LevelLayout::kRingSpin;
    float exitSpinSeconds = LevelLayout::kRingStep;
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

// An impulse on the ball at its world centre, in Box2D units; where a level asks, it grows with
// the screen's width (times scale_X).
struct BallPush {
    eng::Vec2 vector;
    bool timesScaleX = false;
};

// Which switch-ons of a fan push the ball.
enum class FanPush {
    FirstSwitchOn,      // pending from the start, spent by the first switch-on
    EverySwitchOn,      // each switch-on pushes
    ClearedAtSwitchOff, // pending from the start until the first switch-off
    Never,
};

// When a switch-on plays the fan's own sound.
enum class FanSound { None, WithPush, EverySwitchOn };

// Where a fan's tap plays the tap sound, around the toggle (whichever way it goes).
enum class FanTapSound { None, BeforeToggle, AfterToggle };

// A fan: a tap inside its touch node switches the image node's "Anim_Fen" on or off.
struct FanSpec {
    std::string touchNode; // may be the image node itself
    std::string imageNode; // found by name at every toggle
    BallPush push{};
    FanPush pushes = FanPush::FirstSwitchOn;
    FanSound sound = FanSound::WithPush;
    FanTapSound tapSound = FanTapSound::None;
    bool logsTouch = false; // "Fen Touch" at each tap
    bool switchOffStopsEffects = true;
    std::string onFlag = "fan_On"; // fan_On on the level's board, for the fan stream
    TapWhen taps = TapWhen::Playing;
    std::optional<FlagGate> gate{}; // the fan answers only while the flag holds (a bomb before it)
    bool clearedAtBuild = false;    // fan_On and the pending push cleared as the level is built
};

// While its fan is on, every delivered begin contact with the ball's box over the fan node's
// pushes the ball.
struct FanStreamSpec {
    std::string fanNode;
    BallPush push{};
    std::string onFlag = "fan_On";
};

// The first delivered begin contact with the ball's box over the node's pushes the ball once.
struct BumpSpec {
    std::string node;
    BallPush push{};
};

// The first delivered begin contact after which the bomb's box meets the trigger node's arms
// the bomb: its flag goes to 1, which the bomb's tap waits for (its gate).
struct BombArmingSpec {
    std::string bomb;
    std::string trigger;
    std::string armedFlag = "bomb_Armed";
    bool logs = true; // "Bomb..."
};

// A block in the ball's way (level 37's ice block, level 34's "Box_2_6"): the first delivered
// begin contact while the ball overlaps it raises its flag and parks it far off with its body
// switched off. The flag can open a box or arm a bomb.
struct GiveWayBlockSpec {
    std::string node;
    std::string hitFlag;
    eng::Vec2 parkAt; // design point outside the scene
};

using MechanicSpec = std::variant<BoxTapSpec, WhistlePickupSpec, GoalNetSpec, MarkerGoalSpec, BombSpec,
                                  TeleportRingSpec, HiddenMarkerSpec, FanSpec, FanStreamSpec, BumpSpec,
                                  BombArmingSpec, BallHitBoxSpec, GiveWayBlockSpec, DisarmingContactSpec>;
