#pragma once

#include <string>
#include <vector>

// A tap on a named node of the level, after `afterSeconds` of play since the previous tap (or
// since the level started running).
struct PlayTap {
    PlayTap(const char* node, float afterSeconds = 0.0f) : node(node), afterSeconds(afterSeconds) {}
    std::string node;
    float afterSeconds;
};

// How a level's demo scene is won from the map: the taps that win with three stars and, where
// the level has a star whistle, the taps that take it on the way (two stars; empty: none).
struct PlayCase {
    int level;
    std::vector<PlayTap> threeStars;
    std::vector<PlayTap> twoStars{};
};

// One case per built level, in level order.
const std::vector<PlayCase>& playCases();
