#pragma once

namespace eng {
class Scene;
}

// Length of the fade every screen change of the shell goes through, seconds.
inline constexpr float kScreenFadeSeconds = 1.0f;

// Replaces the running scene by `next` through the fade. A null scene (its factory failed) is
// refused with one log line and the running scene stays; answers whether the change started.
bool fadeToScene(eng::Scene* next);
