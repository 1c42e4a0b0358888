#pragma once

#include "levels/base/LevelScene.h"
#include "tests/support/GameStageFixture.h"

#include <string>
#include <vector>

class LHSprite;
class MapLayer;
namespace eng {
class Node;
class ParticleSystem;
class Scene;
class TransitionScene;
} // namespace eng

// A level whose description a test writes itself.
class TestLevel : public LevelScene {
public:
    // Null when the scene file fails, as for a real level.
    static TestLevel* create(const LevelDescription& description);

private:
    explicit TestLevel(const LevelDescription& description) : LevelScene(description) {}
};

// A clean engine for each level test (see GameStageFixture), on the demo content, with the
// levels registered.
class LevelFixture : public GameStageFixture {
protected:
    // What the levels share, as a player sees it: the z-orders of box and whistle effects and
    // of the goal's, the blasts' and some levels' box effects; where parking puts a node (design
    // point); the ball height that fails a level (points in its parent); the waits for the failed
    // and complete panels (seconds).
    static constexpr int kEffectZ = 100;
    static constexpr int kLowEffectZ = 10;
    static constexpr eng::Vec2 kParkAt{1000.0f, 1000.0f};
    static constexpr float kFallHeight = 50.0f;
    static constexpr float kFailedPanelDelay = 1.0f;
    static constexpr float kCompletePanelDelay = 1.5f;

    LevelFixture();

    // Ends any running scene: the next level starts on a clean, unpaused stage.
    void freshStage();
    // On a fresh stage: builds the level through the registry (Loadlevel set to it) and runs it.
    LevelScene* startLevel(int level);
    // As startLevel, but the level's own description plays on a small scene of the test's own
    // (see MechanicScene.h), so that a mechanic's test does not hang on the demo layout.
    LevelScene* startOnMechanicScene(int level);
    // On a fresh stage: builds a level of the test's own description and runs it.
    LevelScene* startTestLevel(const LevelDescription& description);
    // Runs `scene`, which must be a level, and answers it.
    LevelScene* run(eng::Scene* scene);
    // The player has unlocked levels up to `highest` (stored and in the globals); on a fresh
    // stage the map is shown. Null when the map fails.
    MapLayer* openMap(int highest);

    // A named node of the running level.
    eng::Node* node(const std::string& name) const;
    LHSprite* sprite(const std::string& name) const;
    // Pins a sprite's body where the test puts the sprite, so physics leaves it there.
    static void pin(LHSprite* sprite, eng::Vec2 position);
    // A design point scaled by the running level's design factors, worked out here rather than
    // through the level's own conversion.
    eng::Vec2 scaled(eng::Vec2 design) const;
    // Delivers a begin contact between two nodes as the game-world node would.
    void contact(eng::Node* a, eng::Node* b) const;
    void contact(const std::string& a, const std::string& b) const;

    // The particle systems on the level scene at z-order `z`, in the order they were added.
    std::vector<eng::ParticleSystem*> effects(int z) const;
    // Effects played, in order.
    std::vector<std::string> sounds() const;
    // Engine log lines, in order, and how many equal `line`.
    std::vector<std::string> engineLines() const;
    int lineCount(const std::string& line) const;
    // Whether the engine log holds `expected` in this order (other lines may come between).
    bool loggedInOrder(const std::vector<std::string>& expected) const;

    // The transition the director shows after the next tick; null when none.
    eng::TransitionScene* nextTransition();

    // The stored progress, read back from the store's file by a fresh store.
    int storedInt(const char* key);

    LevelScene* level = nullptr;
};
