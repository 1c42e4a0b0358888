#pragma once

#include "engine/core/Geometry.h"

// Where the level scenes put their own pieces, and their timings. Points are design-space
// points (768 x 1024, portrait, origin bottom left) that the level multiplies by its scale
// factors; scales are multiples of those factors; times are seconds.
namespace LevelLayout {

// Drawing order on the level scene.
inline constexpr int kHudZ = 10;
// Box and whistle effects and the celebration; the goal effect and some levels' box effects
// sit lower, with the panels.
inline constexpr int kEffectZ = 100;
inline constexpr int kLowEffectZ = 10;
inline constexpr int kMarkerZ = -10;

// The fall test fails the level at or below this ball height (points in the ball's parent).
inline constexpr float kFallHeight = 50.0f;

// Timed steps.
inline constexpr float kFlagResetDelay = 0.0f;
inline constexpr float kMoveNodeDelay = 0.1f;
inline constexpr float kFailedPanelDelay = 1.0f;
inline constexpr float kCompletePanelDelay = 1.5f;
// Each half of a button bounce.
inline constexpr float kBounceStep = 0.2f;

// A button's resting scale and the dip of its bounce.
struct ButtonLook {
    float scale;
    float dip;
};
inline constexpr ButtonLook kHudPause{0.8f, 0.7f};
inline constexpr ButtonLook kHudRetry{0.7f, 0.6f};
inline constexpr ButtonLook kPanelHome{1.0f, 0.9f};
inline constexpr ButtonLook kPanelMap{0.9f, 0.8f};
inline constexpr ButtonLook kPanelReplay{1.0f, 0.9f};
inline constexpr ButtonLook kCompleteButton{0.8f, 0.7f};

inline constexpr eng::Vec2 kHudPauseAt{55.0f, 55.0f};
inline constexpr eng::Vec2 kHudRetryAt{150.0f, 55.0f};
inline constexpr eng::Vec2 kPanelHomeAt{225.0f, 450.0f};
inline constexpr eng::Vec2 kPanelMapAt{370.0f, 450.0f};
inline constexpr eng::Vec2 kPanelReplayAt{520.0f, 450.0f};
inline constexpr eng::Vec2 kPanelCentre{384.0f, 512.0f};

// Fades of the pause and level-failed panels' home and level-map buttons.
inline constexpr float kHomeFade = 0.5f;
inline constexpr float kMapFade = 1.0f;

// The level-complete panel.
inline constexpr eng::Vec2 kStarSlotsAt[3] = {{230.0f, 550.0f}, {380.0f, 550.0f}, {525.0f, 550.0f}};
// Star k shows after its delay at twice its size and shrinks back over the same time.
inline constexpr float kStarDelays[3] = {0.3f, 0.4f, 0.5f};
inline constexpr float kStarPopScale = 2.0f;
inline constexpr eng::Vec2 kBadgeAt{300.0f, 400.0f};
inline constexpr eng::Vec2 kLabelAt{470.0f, 400.0f};
inline constexpr float kLabelFontSize = 45.0f;
inline constexpr eng::Vec2 kCompleteHomeAt{250.0f, 250.0f};
inline constexpr eng::Vec2 kCompleteRetryAt{390.0f, 250.0f};
inline constexpr eng::Vec2 kCompleteNextAt{530.0f, 250.0f};
inline constexpr eng::Vec2 kCelebrationAt{512.0f, 1000.0f};

// Where box and whistle parking puts a node: right of the visible area.
inline constexpr eng::Vec2 kParkAt{1000.0f, 1000.0f};
// A fading box leaves over this time.
inline constexpr float kBoxFade = 0.3f;

// The teleport ring: the ball shrinks and spins after a short delay, jumps to the exit when the
// jump timer fires, and grows back after the same delay.
inline constexpr float kRingDelay = 0.1f;
inline constexpr float kRingStep = 0.5f;
inline constexpr float kRingSpin = -350.0f;
inline constexpr float kRingJumpDelay = 0.5f;

} // namespace LevelLayout
