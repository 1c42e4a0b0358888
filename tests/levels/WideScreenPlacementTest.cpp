/*
 * Starts real levels on a scene of doubled width and checks that pieces placed in design units
 * land at twice the design x and at the same y. startWide swaps in the wide scene, the test drives
 * the level until a group of pieces can be read, and expectPlaced compares each node with its
 * design numbers. Three level starts feed it in turn: one for the HUD, one for the completion
 * panel and one for the marker goal.
 */
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "levels/mechanics/MarkerGoal.h"
#include "levels/scenes/Level_1_Class.h"
#include "levels/scenes/Level_2_Class.h"
#include "tests/levels/LevelFixture.h"
#include "tests/levels/WideSceneFile.h"

#include <vector>

namespace {

// On a screen twice as wide as the design space (scale_X 2, scale_Y 1) every piece a level
// lays takes each design factor on its own axis (menus take only the position).
class WideScreenPlacementTest : public LevelFixture {
protected:
    // The level's rules on the wide scene.
    LevelScene* startWide(LevelDescription description)
    {
        // The description is a by-value copy, so swapping its scene file leaves the rules it
        // carries as they were.
        description.sceneFile = data.write("wide.lhplist", wideSceneXml());
        LevelScene* started = startTestLevel(description);
        if (started) tick();
        return started;
    }
    void openCompletePanel()
    {
        // The wide scene's one node serves as both sides of the contact, and the panel is looked
        // for 1.6 seconds later.
        contact("Net_1_2", "Net_1_2");
        runFor(1.6f);
        ASSERT_TRUE(level->completePanel().isOpen());
    }
    // `scale` 0: a menu, which carries the position but not the scale of its button.
    static void expectPlaced(const eng::Node* piece, eng::Vec2 design, float scale)
    {
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->getPosition(), eng::Vec2(design.x * 2.0f, design.y));
        // Design scale 0.8 must read 1.6 across and 0.8 down, while the menu marker 0 expects an
        // untouched 1 on both axes.
        EXPECT_FLOAT_EQ(piece->getScaleX(), scale == 0.0f ? 1.0f : scale * 2.0f);
        EXPECT_FLOAT_EQ(piece->getScaleY(), scale == 0.0f ? 1.0f : scale);
    }
};

TEST_F(WideScreenPlacementTest, HudPanelsAndMarkerTakeEachFactorOnItsAxis)
{
    ASSERT_NE(startWide(Level_2_Class::description()), nullptr);
    tapOn(level->hud().pauseItem());
    const LevelHud& hud = level->hud();
    struct Piece {
        const char* what;
        const eng::Node* node;
        eng::Vec2 design;
        float scale;
    };
    const std::vector<Piece> hudPieces = {
        {"pause menu", hud.pauseMenu(), {55.0f, 55.0f}, 0.0f},
        {"pause item", hud.pauseItem(), {0.0f, 0.0f}, 0.8f},
        {"retry menu", hud.retryMenu(), {150.0f, 55.0f}, 0.0f},
        {"dim", hud.dimSprite(), {384.0f, 512.0f}, 1.0f},
        {"pause board", hud.pausePanel(), {384.0f, 512.0f}, 1.0f},
        {"home menu", hud.homeMenu(), {225.0f, 450.0f}, 0.0f},
        {"map menu", hud.mapMenu(), {370.0f, 450.0f}, 0.0f},
        {"map item", hud.mapItem(), {0.0f, 0.0f}, 0.9f},
        {"replay menu", hud.replayMenu(), {520.0f, 450.0f}, 0.0f},
    };
    for (const Piece& piece : hudPieces) {
        SCOPED_TRACE(piece.what);
        expectPlaced(piece.node, piece.design, piece.scale);
    }

    ASSERT_NE(startWide(Level_2_Class::description()), nullptr);
    // An ASSERT inside a helper returns from the helper alone; this wrapper stops the test before
    // it reads an unopened panel.
    ASSERT_NO_FATAL_FAILURE(openCompletePanel());
    const CompletePanel& panel = level->completePanel();
    const std::vector<Piece> panelPieces = {
        {"dim", panel.dimSprite(), {384.0f, 512.0f}, 1.0f},
        {"board", panel.board(), {384.0f, 512.0f}, 1.0f},
        {"slot 3", panel.starSlots()[2], {525.0f, 550.0f}, 1.0f},
        {"badge", panel.badge(), {300.0f, 400.0f}, 1.0f},
        {"home", panel.button(CompletePanel::Button::Home), {250.0f, 250.0f}, 0.8f},
        {"next", panel.button(CompletePanel::Button::Next), {530.0f, 250.0f}, 0.8f},
    };
    for (const Piece& piece : panelPieces) {
        SCOPED_TRACE(piece.what);
        expectPlaced(piece.node, piece.design, piece.scale);
    }

    ASSERT_NE(startWide(Level_1_Class::description()), nullptr);
    // The goal is looked for as the last mechanic of the level; the cast yields null if another
    // kind ends the list.
    const auto* goal = dynamic_cast<const MarkerGoal*>(level->mechanics().back().get());
    ASSERT_NE(goal, nullptr);
    expectPlaced(goal->marker(), {600.0f, 345.0f}, 1.0f);
}

} // namespace
