#pragma once

#include "app/DesignSpace.h"
#include "engine/core/Geometry.h"

#include <array>
#include <string>

namespace eng {
class Label;
class Node;
class ParticleSystem;
class Sprite;
} // namespace eng

// The level-complete panel: dim sprite (when the level has one), board, three star slots, two
// or three popping stars with their effects, the level badge and label, the home, retry and
// next sprites that the level's touch handler tests, and the celebration effects.
class CompletePanel {
public:
    enum class Button { Home, Retry, Next };
    struct Look {
        bool dim = true;
        bool celebration = true;
        std::string labelText;
    };

    // The star rule: two stars after a penalty, three otherwise.
    static int starsFor(int starPenalty) { return starPenalty == 1 ? 2 : 3; }

    void open(eng::Node* level, const DesignSpace& design, const Look& look, int stars);
    bool isOpen() const { return open_; }
    // The button's sprite; null before the panel opened or when its image is missing.
    eng::Sprite* button(Button which) const;
    // Whether the button's bounding box holds `point`.
    bool hits(Button which, eng::Vec2 point) const;

    eng::Sprite* dimSprite() const { return dim_Sprite; }
    eng::Sprite* board() const { return complete_Panel; }
    const std::array<eng::Sprite*, 3>& starSlots() const { return star_Slots; }
    const std::array<eng::Sprite*, 3>& stars() const { return star_Sprites; }
    const std::array<eng::ParticleSystem*, 3>& starEffects() const { return star_Effects; }
    const std::array<eng::ParticleSystem*, 2>& celebrationEffects() const { return celebration_Effects; }
    eng::Sprite* badge() const { return level_Badge; }
    eng::Label* label() const { return level_Label; }

private:
    eng::Sprite* addSprite(const char* image, eng::Vec2 at, float scale, int z);
    eng::ParticleSystem* addEffect(const char* file, eng::Vec2 at, int z);
    void addStar(int index);

    eng::Node* level_ = nullptr;      // owns every piece
    DesignSpace design_{eng::Size{}}; // zero factors until laid out
    bool open_ = false;
    eng::Sprite* dim_Sprite = nullptr;
    eng::Sprite* complete_Panel = nullptr;
    std::array<eng::Sprite*, 3> star_Slots{};
    std::array<eng::Sprite*, 3> star_Sprites{};
    std::array<eng::ParticleSystem*, 3> star_Effects{};
    std::array<eng::ParticleSystem*, 2> celebration_Effects{};
    eng::Sprite* level_Badge = nullptr;
    eng::Label* level_Label = nullptr;
    eng::Sprite* home_Sprite = nullptr;
    eng::Sprite* retry_Sprite = nullptr;
    eng::Sprite* next_Sprite = nullptr;
};
