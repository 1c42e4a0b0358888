#pragma once

#include "tests/levels/LevelFixture.h"
#include "tests/levels/PlayCases.h"

#include <functional>
#include <string>
#include <vector>

struct LevelDescription;

// Levels played from the map on their demo scenes, as a player would: the map panned until
// the level's button shows, the level picked, tapped and played to a panel.
class LevelPlayFixture : public LevelFixture {
public:
    // The built level's description; fails the test when the level is not built.
    static const LevelDescription& descriptionOf(int number);
    // The node whose contact with the ball wins the level; empty when a marker wins it.
    static std::string goalNetOf(const LevelDescription& description);

protected:
    static constexpr float kPlaySeconds = 20.0f;

    // Drags the map with one touch until level `number`'s button is on the screen.
    void panTo(MapLayer* map, int number);
    // Picks `number` on the map (levels up to `highest` open, `number` when 0), panned to it, and
    // waits for its level to run on its own.
    void pickOnMap(int number, int highest = 0);
    void tapNodes(const std::vector<PlayTap>& taps);
    // Plays until a panel opens or kPlaySeconds have passed.
    void playOn();
    // Plays frame by frame until `done` holds or kPlaySeconds have passed.
    void playUntil(const std::function<bool()>& done);
    int starsShown() const;
    // Wins the level from the map with `taps`; answers through gtest.
    void winFromMap(int number, const std::vector<PlayTap>& taps, int highest = 0);
    // Plays the level from the map with `taps` up to the frame of its goal, its panel still to
    // come.
    void reachTheGoalFromMap(int number, const std::vector<PlayTap>& taps);
    void loseFromMap(int number);
    // The scene a button's transition leads to, once it runs on its own.
    eng::Scene* leadsTo();
};
