#pragma once

// Files that more than one of the shell's screens show.

// The full-screen background of the loading and main screens.
inline constexpr const char* kShellBackgroundImage = "ALL_backlground.png";
// The font of the shell's numbers and texts.
inline constexpr const char* kShellFont = "Supercell.ttf";
