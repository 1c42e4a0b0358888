#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"

#include <string>
#include <variant>
#include <vector>

// The data a level gives each of its mechanics. A level lists them in its description; taps and
// begin contacts reach them in that order.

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
    float moveNodeDelay = LevelLayout::MoveNodeDelay;
    // "Box[n] Touch" by the box's place, or the plain "Box Touch".
    bool numberedLog = true;
    int effectZ = LevelLayout::EffectZ;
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
    int effectZ = LevelLayout::LowEffectZ;
};

// A hidden sprite behind the scene: any begin contact while the ball overlaps it wins.
struct MarkerGoalSpec {
    std::string image;
    eng::Vec2 markerAt; // design point
    float markerScale = 1.0f;
    eng::Vec2 effectAt; // design point of the goal effect
    eng::Vec2 push;     // force on the ball at the win, Box2D newtons, for one step
};

using MechanicSpec = std::variant<BoxTapSpec, WhistlePickupSpec, GoalNetSpec, MarkerGoalSpec>;
