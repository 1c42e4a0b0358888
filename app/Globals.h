#pragma once

// The four process-wide values the shell and the level scenes share, read and written by name.
// Each is 1 when the program starts; only CURRENT_LEVEL and DEFAULT_LEVEL are stored.

// 1 sound on, 0 muted; never stored, so every start has sound on.
extern int MUSIC;
// Highest unlocked level as the map shows it (levels 1..CURRENT_LEVEL are open).
extern int CURRENT_LEVEL;
// The progress frontier the progress rule compares with Loadlevel.
extern int DEFAULT_LEVEL;
// The level picked on the map, the one being played; never stored.
extern int Loadlevel;
