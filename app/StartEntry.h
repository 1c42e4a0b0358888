#pragma once

// The program's start entry: writes its one line to the platform log and creates the process's
// one GameApplication, which lives until the process ends (the engine finds it through its
// application base). Call once, before the launch.
void startEntry();
