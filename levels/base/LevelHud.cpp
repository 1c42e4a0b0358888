/*
 * Builds the pause and retry buttons of a level and, on request, the pause or level-failed panel
 * with its three buttons. build() has to run first, as it stores the level, the design factors and
 * the callbacks that the panels use later; before that, opening a panel does nothing. Both panels
 * go through openPanel() and write the same button fields, which therefore describe the panel
 * opened last. Presses go straight to the callbacks, and the level decides what happens next.
 */
#include "levels/base/LevelHud.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "levels/base/LevelLayout.h"
#include "levels/base/LevelPlacement.h"
#include "levels/base/LevelTexts.h"

namespace {

void placeIfBuilt(eng::Node* piece, eng::Vec2 at)
{
    if (piece) piece->setPosition(at);
}

} // namespace

void LevelHud::build(eng::Node* level, const DesignSpace& design, Callbacks callbacks)
{
    level_ = level;
    design_ = design;
    // Kept for the level's lifetime, because the home, map and replay callbacks are needed only
    // when a panel opens.
    callbacks_ = std::move(callbacks);
    addButton(LevelTexts::kPauseButtonImage, LevelLayout::kHudPause.scale, LevelLayout::kHudPauseAt,
              callbacks_.pause, pause_Item, pause_Menu);
    addButton(LevelTexts::kRetryButtonImage, LevelLayout::kHudRetry.scale, LevelLayout::kHudRetryAt,
              callbacks_.retry, retry_Item, retry_Menu);
}

void LevelHud::setHudEnabled(bool enabled)
{
    // Acts on the menus of the two HUD buttons only; a panel's own buttons stay enabled, so a
    // panel can be used while the HUD is off.
    if (pause_Menu) pause_Menu->setEnabled(enabled);
    if (retry_Menu) retry_Menu->setEnabled(enabled);
}

void LevelHud::openPausePanel(bool withDim)
{
    openPanel(withDim, LevelTexts::kPausePanelImage, pause_Panel);
}

void LevelHud::openFailedPanel(bool withDim)
{
    openPanel(withDim, LevelTexts::kFailedPanelImage, failed_Panel);
}

void LevelHud::moveOffscreen(const OffscreenSpots& spots)
{
    // Both boards: a pause pressed in the second after a fall leaves the pause panel open
    // while the level counts as failed.
    placeIfBuilt(pause_Panel, design_.point(spots.board));
    placeIfBuilt(failed_Panel, design_.point(spots.board));
    placeIfBuilt(dim_Sprite, design_.point(spots.dim));
    placeIfBuilt(home_Menu, design_.point(spots.home));
    placeIfBuilt(map_Menu, design_.point(spots.map));
    placeIfBuilt(replay_Menu, design_.point(spots.replay));
}

void LevelHud::openPanel(bool withDim, const char* boardImage, eng::Sprite*& board)
{
    if (!level_) return;
    // Dim sprite, board and buttons share one z, so the order of these calls is what puts the
    // board over the dim sprite and the buttons over the board.
    if (withDim) dim_Sprite = addPanelSprite(LevelTexts::kDimImage);
    board = addPanelSprite(boardImage);
    addButton(LevelTexts::kHomeButtonImage, LevelLayout::kPanelHome.scale, LevelLayout::kPanelHomeAt,
              callbacks_.home, home_Item, home_Menu);
    addButton(LevelTexts::kMapButtonImage, LevelLayout::kPanelMap.scale, LevelLayout::kPanelMapAt,
              callbacks_.map, map_Item, map_Menu);
    addButton(LevelTexts::kRetryButtonImage, LevelLayout::kPanelReplay.scale, LevelLayout::kPanelReplayAt,
              callbacks_.replay, replay_Item, replay_Menu);
}

void LevelHud::addButton(const char* image, float scale, eng::Vec2 at, const std::function<void()>& onPress,
                         eng::MenuItemImage*& item, eng::Menu*& menu)
{
    // Cleared first, so each early return below leaves both outputs null rather than pointing at
    // an earlier panel's pieces.
    item = nullptr;
    menu = nullptr;
    if (!level_) return;
    // The same image serves the normal and the pressed state. The lambda holds its own copy of
    // `onPress`, and an empty callback makes the press do nothing.
    eng::MenuItemImage* button = eng::MenuItemImage::create(image, image, [onPress](eng::Ref*) {
        if (onPress) onPress();
    });
    if (!button) return;
    // The item carries the scale and the menu around it the position. A bounce can thus scale the
    // item while moveOffscreen() moves the menu, without either disturbing the other.
    button->setScale(scale * design_.scaleX(), scale * design_.scaleY());
    eng::Menu* holder = eng::Menu::createWithItems({button});
    if (!holder) return;
    holder->setPosition(design_.point(at));
    level_->addChild(holder, LevelLayout::kHudZ);
    // Set only once both exist and are in the level, so a non-null item goes with a non-null menu.
    item = button;
    menu = holder;
}

eng::Sprite* LevelHud::addPanelSprite(const char* image)
{
    return addDesignSprite(level_, image, LevelLayout::kPanelCentre, 1.0f, design_, LevelLayout::kHudZ);
}
