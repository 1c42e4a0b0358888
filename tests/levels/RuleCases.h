#pragma once

#include "engine/core/Geometry.h"
#include "levels/base/LevelLayout.h"

#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// The rules the levels share, each as one table of cases over all levels: what a level's
// description must make of its demo scene (or of its small scene, where the demo layout would
// get in the way).

// How a tapped box leaves the scene.
enum class BoxExit { AtOnce, RemovedLater, ParkedLater };

// A tapped box: its log line, sound and effect, and how and when it leaves.
struct BoxCase {
    int level;
    const char* node;
    const char* line;
    const char* effect; // the particle file shown at the box
    bool sound = true;
    int effectZ = 100;
    BoxExit exit = BoxExit::RemovedLater;
    float delay = 0.1f;                 // from the tap to Move_node
    eng::Vec2 parkAt{1000.0f, 1000.0f}; // design point
    bool fades = false;                 // faded out where it is parked
    const char* bombFirst = nullptr;    // the bomb whose blast the box waits for
    const char* opener = nullptr;       // the node the ball must meet before the box opens
    bool onSmallScene = false;
};

// A whistle the ball picks up, before or after the goal: its log line and whether it costs a
// star.
struct WhistleCase {
    int level;
    const char* node;
    const char* line;
    bool costsStar = false;
    bool parks = false; // moved away rather than removed
    bool onSmallScene = false;
};

// The goal: its net, effect and timing, and the complete and pause panels.
struct GoalCase {
    int level;
    const char* net;
    eng::Vec2 doneAt; // design point of the goal effect
    const char* label;
    int effectZ = 10;
    bool completeDim = true;
    bool pauseDim = true;
    bool celebration = true;
    bool fallTest = true;
    bool resetsFlags = true;     // SetAllVariable runs once the level is running
    float flagResetAfter = 0.0f; // seconds after the first frame
    bool logsCounters = false;   // DEFAULT_LEVEL and CURRENT_LEVEL logged at the end
};

// What a blast does to a body: an impulse, checked at once, or a force, whose direction on
// each axis shows after a step.
struct BlastPush {
    enum class By { Impulse, Force };
    const char* node;
    eng::Vec2 amount; // Box2D units
    By by = By::Impulse;
};

// A tapped bomb: its blast, what it pushes and what it clears.
struct BombCase {
    int level;
    const char* bomb;
    std::vector<BlastPush> pushes;
    std::vector<const char*> clears{};
    const char* after = nullptr;    // the bomb tapped just before it, in the same frame
    bool waitsForIt = false;        // until `after` has gone off it takes no tap
    const char* armedBy = nullptr;  // the node whose overlap arms it; until then it takes no tap
    const char* usedFlag = nullptr; // set on the level's board by the blast
    int usedValue = 1;
};

// A fan's switch: when its push (and its blowing sound) come, and where a tap sound falls.
enum class FanPushAt { AtFirstSwitchOn, AtEverySwitchOn };
enum class TapSoundAt { None, Before, After };

// A fan switched on, off, on and off again by taps on its touch node.
struct FanCase {
    int level;
    const char* touch;
    const char* image;
    eng::Vec2 push;                // on the ball, Box2D units
    const char* onFlag = "fan_On"; // on the level's board while it blows
    FanPushAt pushes = FanPushAt::AtFirstSwitchOn;
    TapSoundAt tapSound = TapSoundAt::None;
    bool logsTouch = false;      // "Fen Touch" at each tap
    bool blows = true;           // the fan's sound with each push
    bool offStopsEffects = true; // a switch-off stops every sound effect
    const char* after = nullptr; // the bomb that must go off first; until then it takes no tap
};

// The pause panel's replay: where it moves the panel's pieces, its fade, the order of its sound
// and the fresh level's start sound, and whether it switches the HUD buttons back on and
// bounces; the HUD retry always fades for half a second.
struct ReplayCase {
    int level;
    float fade = 0.5f;
    bool soundFirst = false; // "Button.mp3" before the fresh level's start sound
    bool restoresHud = true;
};

// What a tap under the pause panel (or the failed panel) reaches.
enum class UnderPanelTap {
    Nothing, // only the panel's buttons take touches
    Box,     // taken, its exit waiting for the director
    Bomb,    // goes off and leaves at once
    Fan,     // switched on
};

// A tap on a node of the level while a panel holds the director.
struct UnderPanelCase {
    int level;
    const char* node;
    const char* line = nullptr; // the box's line
    UnderPanelTap reaches = UnderPanelTap::Box;
    BoxExit exit = BoxExit::RemovedLater;
    float delay = 0.1f; // from the director's resume to Move_node
    const char* fanFlag = "fan_On";
    eng::Vec2 at{};           // where to tap, clear of the panel's buttons (design point); none: the node
    bool failedPanel = false; // under the failed panel, the ball fallen
    bool onSmallScene = false;
};

// Taps after the goal, before the complete panel opens: a box, a fan and a bomb of the level
// (each null where it has none), taken only where its level says so.
struct AfterGoalCase {
    int level;
    const char* box;
    const char* fan = nullptr;
    const char* fanFlag = "fan_On";
    bool fanOnBefore = false; // switched on before the goal: it stays on, as it stays off otherwise
    const char* bomb = nullptr;
    bool boxTaken = false;  // the box still answers
    bool bombTaken = false; // the bomb still goes off
    bool onSmallScene = false;
};

// Which of the pause panel's home and map buttons write their log lines.
struct ButtonLineCase {
    int level;
    bool homeLogs = false;
    bool mapLogs = false;
};

// Where the level's touch-ended line puts a tap: where the engine gave it, or in the game world.
struct TouchEndedCase {
    int level;
    bool rawLocation = false;
    bool onSmallScene = false;
};

// A fall to the fall height: the level fails and its failed panel follows a second later, even
// if the ball rises again. Where the HUD stays live meanwhile, a retry or a pause can come in that
// second.
struct FallCase {
    int level;
    bool hudOffAtOnce = false;
    bool fails = true; // the level has a fall test
    bool onSmallScene = false;
};

// The complete panel's next button, which applies the progress rule once more: levels up to
// `frontier` open when level `level` is won.
struct NextCase {
    int level;
    int frontier;
    int afterNext;              // DEFAULT_LEVEL once next is tapped: stored, and read back by the map
    int played = 0;             // Loadlevel; 0: the level itself
    bool dueUnderPanel = false; // the globals set to the level played while the panel shows
    bool onSmallScene = false;
};

// One tap inside two bombs laid one over the other: what goes off, what goes and what stays.
struct BothBombsCase {
    int level;
    const char* tapped;
    const char* laidOver; // moved onto the tapped bomb
    int blasts;
    std::vector<const char*> gone;
    std::vector<const char*> stay{};
    const char* armedBy = nullptr;   // the ball meets it first, which arms the tapped bomb
    std::optional<eng::Vec2> ball{}; // the impulse the ball takes in all, Box2D units
};

// A teleport ring's scales on one screen: where the shrink ends, which is where the grow
// starts, and where the grow ends, on each axis; and how long the grow lasts.
struct RingScales {
    eng::Vec2 shrunkTo;
    eng::Vec2 grownTo;
    float growSeconds;
};

// A teleport ring: its marker, the ball's shrink, jump to the exit and grow, on the test screen
// (design factors 1) and on one twice as wide (scale_X 2, scale_Y 1).
struct RingCase {
    int level;
    eng::Vec2 markerAt{}; // design point
    eng::Vec2 markerScale{};
    eng::Vec2 exitAt; // design point
    RingScales square;
    RingScales wide;
    float jumpAfter = 0.5f;
    bool once = false;              // takes the ball only once
    const char* ringNode = nullptr; // the scene node that is the ring, where no marker is laid
};

// A hidden marker nothing tests: it answers no contact.
struct MarkerCase {
    int level;
    eng::Vec2 at; // design point
    eng::Vec2 scale;
    int markers = 1; // how many the level has
};

const std::vector<BoxCase>& boxCases();
const std::vector<WhistleCase>& whistleCases();
const std::vector<GoalCase>& goalCases();
const std::vector<BombCase>& bombCases();
const std::vector<FanCase>& fanCases();
const std::vector<ReplayCase>& replayCases();
const std::vector<UnderPanelCase>& underPanelCases();
const std::vector<AfterGoalCase>& afterGoalCases();
const std::vector<ButtonLineCase>& buttonLineCases();
const std::vector<TouchEndedCase>& touchEndedCases();
const std::vector<RingCase>& ringCases();
const std::vector<MarkerCase>& markerCases();
const std::vector<FallCase>& fallCases();
const std::vector<NextCase>& nextCases();
const std::vector<BothBombsCase>& bothBombsCases();

// Readable case names, such as "Level27_Box_1_3".
std::string caseName(int level);
std::string caseName(const BoxCase& c);
std::string caseName(const WhistleCase& c);
std::string caseName(const GoalCase& c);
std::string caseName(const BombCase& c);
std::string caseName(const FanCase& c);
std::string caseName(const ReplayCase& c);
std::string caseName(const UnderPanelCase& c);
std::string caseName(const AfterGoalCase& c);
std::string caseName(const ButtonLineCase& c);
std::string caseName(const TouchEndedCase& c);
std::string caseName(const FallCase& c);
std::string caseName(const NextCase& c);
std::string caseName(const BothBombsCase& c);
std::string caseName(const RingCase& c);
std::string caseName(const MarkerCase& c);

// gtest prints a case by its name.
template <class Case>
requires std::is_class_v<Case> && requires(const Case& c)
{
    caseName(c);
}
void PrintTo(const Case& c, std::ostream* out)
{
    *out << caseName(c);
}
