#pragma once

#include "tests/levels/LevelPlayFixture.h"

#include <string>
#include <vector>

namespace eng {
class ParticleSystem;
}

// A level's rules checked on its demo scene or, where the demo layout would get in the way, on a
// small scene of its own description (see MechanicScene.h).
class LevelRulesFixture : public LevelPlayFixture {
protected:
    // Starts the level with a clean log and runs it past its flag reset, which would also clear
    // what a test's first taps set.
    void start(int number);
    void startSmall(int number);
    void start(int number, bool onSmallScene);

    // The running level's mechanics of one kind, in description order.
    template <class M> std::vector<const M*> mechanicsOf() const
    {
        std::vector<const M*> found;
        for (const auto& m : level->mechanics()) {
            if (auto* one = dynamic_cast<const M*>(m.get())) found.push_back(one);
        }
        return found;
    }

    // Lays the ball over a node and delivers a begin contact of the ball with itself, as any
    // touching pair would while the two overlap.
    void ballOver(const std::string& name);
    // The ball meets the net, in both orders of the contact.
    void reachNet(const std::string& net);
    // Reaches the level's own goal: its net, or the marker that is its goal.
    void reachGoal();
    // Reaches the level's own goal and waits for the complete panel.
    void win();
    // Drops the ball to `height` (points in its parent) and runs the frame that tests it.
    void fall(float height = kFallHeight - 20.0f);
    void runPastTheFlagReset();
    // The player's progress: levels up to `highest` open, stored and in the globals.
    void progressUpTo(int highest);
    // Whether an effect that has not run yet was made from the particle file `file`: one made
    // here from that file emits, step for step, the same particles. Runs the effect a little.
    static testing::AssertionResult madeFrom(eng::ParticleSystem* shown, const std::string& file);
};
