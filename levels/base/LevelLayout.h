#pragma once

#include "engine/core/Geometry.h"

// Where the level scenes put their own pieces, and their timings. Points are design-space
// points (768 x 1024, portrait, origin bottom left) that the level multiplies by its scale
// factors; scales are multiples of those factors; times are seconds.
namespace LevelLayout {

// Drawing order on the level scene.
inline constexpr int HudZ = 10;
// Box and whistle effects and the celebration; the goal effect and some levels' box effects
// sit lower, with the panels.
inline constexpr int EffectZ = 100;
inline constexpr int LowEffectZ = 10;
inline constexpr int MarkerZ = -10;

// The fall test fails the level at or below this ball height (points in the ball's parent).
inline constexpr float FallHeight = 50.0f;

// Timed steps.
inline constexpr float FlagResetDelay = 0.0f;
inline constexpr float MoveNodeDelay = 0.1f;
inline constexpr float FailedPanelDelay = 1.0f;
inline constexpr float CompletePanelDelay = 1.5f;
// Each half of a button bounce.
inline constexpr float BounceStep = 0.2f;

// A button's resting scale and the dip of its bounce.
struct ButtonLook {
    float scale;
    float dip;
};
inline constexpr ButtonLook HudPause{0.8f, 0.7f};
inline constexpr ButtonLook HudRetry{0.7f, 0.6f};
inline constexpr ButtonLook PanelHome{1.0f, 0.9f};
inline constexpr ButtonLook PanelMap{0.9f, 0.8f};
inline constexpr ButtonLook PanelReplay{1.0f, 0.9f};
inline constexpr ButtonLook CompleteButton{0.8f, 0.7f};

inline constexpr eng::Vec2 HudPauseAt{55.0f, 55.0f};
inline constexpr eng::Vec2 HudRetryAt{150.0f, 55.0f};
inline constexpr eng::Vec2 PanelHomeAt{225.0f, 450.0f};
inline constexpr eng::Vec2 PanelMapAt{370.0f, 450.0f};
inline constexpr eng::Vec2 PanelReplayAt{520.0f, 450.0f};
inline constexpr eng::Vec2 PanelCentre{384.0f, 512.0f};

// Fades of the pause and level-failed panels' home and level-map buttons.
inline constexpr float HomeFade = 0.5f;
inline constexpr float MapFade = 1.0f;

// The level-complete panel.
inline constexpr eng::Vec2 StarSlotsAt[3] = {{230.0f, 550.0f}, {380.0f, 550.0f}, {525.0f, 550.0f}};
// Star k shows after its delay at twice its size and shrinks back over the same time.
inline constexpr float StarDelays[3] = {0.3f, 0.4f, 0.5f};
inline constexpr float StarPopScale = 2.0f;
inline constexpr eng::Vec2 BadgeAt{300.0f, 400.0f};
inline constexpr eng::Vec2 LabelAt{470.0f, 400.0f};
inline constexpr float LabelFontSize = 45.0f;
inline constexpr eng::Vec2 CompleteHomeAt{250.0f, 250.0f};
inline constexpr eng::Vec2 CompleteRetryAt{390.0f, 250.0f};
inline constexpr eng::Vec2 CompleteNextAt{530.0f, 250.0f};
inline constexpr eng::Vec2 CelebrationAt{512.0f, 1000.0f};

// Where box and whistle parking puts a node: right of the visible area.
inline constexpr eng::Vec2 ParkAt{1000.0f, 1000.0f};
// A fading box leaves over this time.
inline constexpr float BoxFade = 0.3f;

// The teleport ring: the ball shrinks and spins after a short delay, jumps to the exit when the
// jump timer fires, and grows back after the same delay.
inline constexpr float RingDelay = 0.1f;
inline constexpr float RingStep = 0.5f;
inline constexpr float RingSpin = -350.0f;
inline constexpr float RingJumpDelay = 0.5f;

} // namespace LevelLayout
