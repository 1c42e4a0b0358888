#pragma once

#include <map>
#include <string>

class LHSprite;
class LevelScene;

// What the mechanics of one level share: the level's flags by name and the scene nodes they
// look up, each looked up once and known to have left the scene once a mechanic took it out.
// Mechanics read each other's state here, never through pointers into each other, so a node
// that one of them removed is never touched by another.
class LevelBoard {
public:
    explicit LevelBoard(LevelScene& level) : level_(level) {}

    // 0 for a flag nobody has set.
    int flag(const std::string& name) const;
    void setFlag(const std::string& name, int value);
    // Every flag back to 0; nodes that have left stay gone.
    void resetFlags();

    // The named sprite of the scene file; null when it is missing (logged once, at its first
    // lookup) or once it has left the scene.
    LHSprite* node(const std::string& name);
    // Takes the named node out of the scene unless it has left already. Answers whether it did.
    bool removeNode(const std::string& name);
    bool hasLeft(const std::string& name) const;

private:
    struct Entry {
        LHSprite* sprite = nullptr; // owned by the scene's tree
        bool left = false;
    };

    LevelScene& level_;
    std::map<std::string, int> flags_;
    std::map<std::string, Entry> nodes_;
};
