#pragma once

#include "app/DesignSpace.h"
#include "engine/core/Geometry.h"
#include "levels/base/LevelDescription.h"

#include <functional>

namespace eng {
class Menu;
class MenuItemImage;
class Node;
class Sprite;
} // namespace eng

// The two HUD buttons (pause, retry) and the pause and level-failed panels with their three
// buttons (home, level map, replay). Every piece goes onto the level scene; a piece whose image
// is missing is left out (the engine logs it) and everything that uses it skips it.
class LevelHud {
public:
    struct Callbacks {
        std::function<void()> pause, retry, home, map, replay;
    };

    // Pause first, then retry; both enabled.
    void build(eng::Node* level, const DesignSpace& design, Callbacks callbacks);
    void setHudEnabled(bool enabled);
    // Dim sprite when asked, board, then the home, map and replay buttons.
    void openPausePanel(bool withDim);
    void openFailedPanel(bool withDim);
    // Moves every panel piece that exists to its spot (design points).
    void moveOffscreen(const OffscreenSpots& spots);

    eng::MenuItemImage* pauseItem() const { return pause_Item; }
    eng::Menu* pauseMenu() const { return pause_Menu; }
    eng::MenuItemImage* retryItem() const { return retry_Item; }
    eng::Menu* retryMenu() const { return retry_Menu; }
    eng::Sprite* dimSprite() const { return dim_Sprite; }
    eng::Sprite* pausePanel() const { return pause_Panel; }
    eng::Sprite* failedPanel() const { return failed_Panel; }
    eng::MenuItemImage* homeItem() const { return home_Item; }
    eng::Menu* homeMenu() const { return home_Menu; }
    eng::MenuItemImage* mapItem() const { return map_Item; }
    eng::Menu* mapMenu() const { return map_Menu; }
    eng::MenuItemImage* replayItem() const { return replay_Item; }
    eng::Menu* replayMenu() const { return replay_Menu; }

private:
    void openPanel(bool withDim, const char* boardImage, eng::Sprite*& board);
    // An image item alone in a menu, placed and added at the HUD z-order; null pieces when the
    // image is missing.
    void addButton(const char* image, float scale, eng::Vec2 at, const std::function<void()>& onPress,
                   eng::MenuItemImage*& item, eng::Menu*& menu);
    eng::Sprite* addPanelSprite(const char* image);

    eng::Node* level_ = nullptr;      // owns every piece
    DesignSpace design_{eng::Size{}}; // zero factors until laid out
    Callbacks callbacks_;
    eng::MenuItemImage* pause_Item = nullptr;
    eng::Menu* pause_Menu = nullptr;
    eng::MenuItemImage* retry_Item = nullptr;
    eng::Menu* retry_Menu = nullptr;
    eng::Sprite* dim_Sprite = nullptr;
    eng::Sprite* pause_Panel = nullptr;
    eng::Sprite* failed_Panel = nullptr;
    eng::MenuItemImage* home_Item = nullptr;
    eng::Menu* home_Menu = nullptr;
    eng::MenuItemImage* map_Item = nullptr;
    eng::Menu* map_Menu = nullptr;
    eng::MenuItemImage* replay_Item = nullptr;
    eng::Menu* replay_Menu = nullptr;
};
