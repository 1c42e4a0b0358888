#pragma once

#include <array>
#include <functional>
#include <string>

namespace eng {
class Scene;
}

// The levels by number: each level's scene file, and the scene factory of every level built
// so far. The levels layer fills the factories; the level map starts levels through here.
class LevelRegistry {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 45;

    // Builds a fresh, autoreleased level scene, or answers null when its file fails to load.
    using Factory = std::function<eng::Scene*()>;

    static LevelRegistry& instance();

    // The level's scene file; "" for a number outside 1..45.
    static const std::string& sceneFile(int level);
    static bool isLevelNumber(int level) { return level >= kFirstLevel && level <= kLastLevel; }

    // Sets (or replaces) the factory of a level; a number outside 1..45 or an empty factory is
    // refused with a log line.
    void add(int level, Factory factory);
    bool has(int level) const;
    // has(level), with one log line when the level has no entry.
    bool available(int level) const;
    // The level's scene from its factory; null with one log line when the level has no entry.
    eng::Scene* create(int level) const;

    // Tests: forget every factory.
    void reset();

private:
    LevelRegistry() = default;

    std::array<Factory, kLastLevel + 1> factories_{}; // index = level number; 0 unused
};
