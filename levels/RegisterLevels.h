#pragma once

// Adds every level built so far to LevelRegistry::instance(); safe to call again.
void registerLevels();
