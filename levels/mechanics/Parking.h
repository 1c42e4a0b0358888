#pragma once

class LHSprite;
class LevelScene;

// Moves a node that leaves play off-screen, to the parking point right of the visible area, and
// switches its body off there, so that parked nodes neither stand in the way nor pile up.
void park(LevelScene& level, LHSprite& node);
