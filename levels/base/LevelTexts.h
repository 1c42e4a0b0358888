#pragma once

// Texts the level scenes write, play and load, each written once. Log texts are printf formats.
namespace LevelTexts {

// Engine log: creation.
inline constexpr const char* CreateScene = "LH SCENE SUBCLASS CREATE SCENE";
inline constexpr const char* DidCreateScene = "DID CREATE SCENE\n";
inline constexpr const char* DidInitOk = "DID INIT OK\n";
inline constexpr const char* SomethingWentWrong = "SOMETHING WENT WRONG\n";

// Engine log: play.
inline constexpr const char* SetAllVariable = "SetAllVariable";
inline constexpr const char* GameOver = "Game Over....";
inline constexpr const char* TouchEnded = "Toched Ended...:Point(POSX*%3.0f,POSY*%3.0f)";
inline constexpr const char* NumberedBoxTouch = "Box[%d] Touch";
inline constexpr const char* BoxTouch = "Box Touch";
inline constexpr const char* MoveNode = "Move_node";
inline constexpr const char* YouWin = "You Win...";
inline constexpr const char* BallMove = "is_Ball_move";

// Engine log: buttons. The replay button writes the level-map text, as the game always did.
inline constexpr const char* PauseClick = "call_Pause_btn_Click()...";
inline constexpr const char* HomeClick = "call_Home_btn_Click()...";
inline constexpr const char* LevelClick = "call_Level_btn_Click()...";
inline constexpr const char* ReplayClick = "call_Replay_btn_Click()...";
inline constexpr const char* NextDefaultLevel = "DEFAULT_LEVEL===%d";
inline constexpr const char* NextCurrentLevel = "CURRENT_LEVEL===%d";

// Engine log: our own guards.
inline constexpr const char* NodeMissing = "WARNING: level %d has no node named %s; what uses it is skipped";
inline constexpr const char* NodeNotSprite =
    "WARNING: level %d node %s is not a sprite; what uses it is skipped";
inline constexpr const char* NoBodyToPush = "WARNING: level %d node %s has no body; its push is skipped";
inline constexpr const char* NoSceneToShow = "WARNING: level %d could not build the scene to go to; staying";

// The node every level plays with.
inline constexpr const char* BallNode = "Ball";

// Sounds.
inline constexpr const char* StartSound = "whistle.mp3";
inline constexpr const char* TapSound = "button_tap.mp3";
inline constexpr const char* ButtonSound = "Button.mp3";
inline constexpr const char* PopupSound = "Popup.mp3";
inline constexpr const char* BlastSound = "blast.mp3";

// HUD and panel images.
inline constexpr const char* PauseButtonImage = "Pause_btn.png";
inline constexpr const char* RetryButtonImage = "LC_retry_Btn.png";
inline constexpr const char* HomeButtonImage = "LC_home_Btn.png";
inline constexpr const char* MapButtonImage = "Level_Btn.png";
inline constexpr const char* NextButtonImage = "LC_next_Btn.png";
inline constexpr const char* DimImage = "Transparnt_bg.png";
inline constexpr const char* PausePanelImage = "Pause_Pnal.png";
inline constexpr const char* FailedPanelImage = "LF_panel.png";
inline constexpr const char* CompletePanelImage = "LC_Panal.png";
inline constexpr const char* StarSlotImage = "LC_Satr_back.png";
inline constexpr const char* StarImage = "LC_Star.png";
inline constexpr const char* LevelBadgeImage = "LC_level.png";
inline constexpr const char* LabelFont = "Supercell.ttf";

// Particle effects.
inline constexpr const char* StarEffect = "Star_collect.plist";
inline constexpr const char* GoalEffect = "Done_Plist.plist";
inline constexpr const char* CelebrationEffect1 = "Levev_complit_new.plist";
inline constexpr const char* CelebrationEffect2 = "Levev_complit_2.plist";
inline constexpr const char* SquareEffect = "squre.plist";
inline constexpr const char* RectangleEffect = "recteangle.plist";
inline constexpr const char* TriangleEffect = "Tryangle.plist";
inline constexpr const char* SquareEffect2 = "sequre_2.plist";
inline constexpr const char* BlastEffect = "BombBlas.plist";

} // namespace LevelTexts
