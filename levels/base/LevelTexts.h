/*
 * Gives the level code one shared set of constant strings for its log lines, node and animation
 * names, sounds, images and particle files. As inline constexpr pointers they are single objects
 * across every source file that includes the header, and they are ready before any run-time
 * initialisation. They point to literals that live as long as the program, so a caller may keep
 * one without copying it. For the log texts, the conversions in the string fix the number, order
 * and types of the arguments each caller must pass.
 */
#pragma once

// Texts the level scenes write, play and load, each written once. Log texts are printf formats.
namespace LevelTexts {

// Engine log: creation.
inline constexpr const char* kCreateScene = "LH SCENE SUBCLASS CREATE SCENE";
// This text and the next two end in their own newline, which the other log texts do not.
inline constexpr const char* kDidCreateScene = "DID CREATE SCENE\n";
inline constexpr const char* kDidInitOk = "DID INIT OK\n";
inline constexpr const char* kSomethingWentWrong = "SOMETHING WENT WRONG\n";

// Engine log: play.
inline constexpr const char* kSetAllVariable = "SetAllVariable";
inline constexpr const char* kGameOver = "Game Over....";
// Takes two floating-point values, x then y. Each is rounded to a whole number and padded to at
// least three characters, so 12.6 prints as " 13".
inline constexpr const char* kTouchEnded = "Toched Ended...:Point(POSX*%3.0f,POSY*%3.0f)";
// Takes one int, the box number that popBox receives; kBoxTouch is the variant without a number.
inline constexpr const char* kNumberedBoxTouch = "Box[%d] Touch";
inline constexpr const char* kBoxTouch = "Box Touch";
inline constexpr const char* kMoveNode = "Move_node";
inline constexpr const char* kYouWin = "You Win...";
inline constexpr const char* kBallMove = "is_Ball_move";
inline constexpr const char* kFanTouch = "Fen Touch";
inline constexpr const char* kFanStream = "Fen...";
inline constexpr const char* kBump = "mountin...";
inline constexpr const char* kBombArmed = "Bomb...";

// Engine log: buttons. The replay button writes the level-map text, as the game always did.
inline constexpr const char* kPauseClick = "call_Pause_btn_Click()...";
inline constexpr const char* kHomeClick = "call_Home_btn_Click()...";
inline constexpr const char* kLevelClick = "call_Level_btn_Click()...";
inline constexpr const char* kReplayClick = "call_Replay_btn_Click()...";
inline constexpr const char* kNextDefaultLevel = "DEFAULT_LEVEL===%d";
inline constexpr const char* kNextCurrentLevel = "CURRENT_LEVEL===%d";

// Engine log: our own guards.
inline constexpr const char* kNodeMissing = "WARNING: level %d has no node named %s; what uses it is skipped";
// Takes the level number as an int, then the node name as a C string; a std::string must be passed
// through c_str().
inline constexpr const char* kNodeNotSprite =
    "WARNING: level %d node %s is not a sprite; what uses it is skipped";
// Bomb::build logs this once for each pushed node it finds without a body, passing the level
// number and then the node name.
inline constexpr const char* kNoBodyToPush = "WARNING: level %d node %s has no body; its push is skipped";
// The animation name is written out inside this text, so a change to kFanAnimation must be made
// here as well.
inline constexpr const char* kFanCannotTurn =
    "WARNING: level %d fan image %s has no Anim_Fen animation; its taps are skipped";
inline constexpr const char* kNoSceneToShow = "WARNING: level %d could not build the scene to go to; staying";

// The node every level plays with.
inline constexpr const char* kBallNode = "Ball";
// The blowing animation of a fan's image node.
inline constexpr const char* kFanAnimation = "Anim_Fen";

// Sounds.
inline constexpr const char* kStartSound = "whistle.mp3";
// popBox plays this for tapped and ball-hit boxes alike, but only when the box's spec asks for
// sound.
inline constexpr const char* kTapSound = "button_tap.mp3";
inline constexpr const char* kButtonSound = "Button.mp3";
inline constexpr const char* kPopupSound = "Popup.mp3";
inline constexpr const char* kBlastSound = "blast.mp3";
inline constexpr const char* kFanSound = "fan_new.mp3";

// HUD and panel images.
inline constexpr const char* kPauseButtonImage = "Pause_btn.png";
inline constexpr const char* kRetryButtonImage = "LC_retry_Btn.png";
inline constexpr const char* kHomeButtonImage = "LC_home_Btn.png";
inline constexpr const char* kMapButtonImage = "Level_Btn.png";
inline constexpr const char* kNextButtonImage = "LC_next_Btn.png";
inline constexpr const char* kDimImage = "Transparnt_bg.png";
inline constexpr const char* kPausePanelImage = "Pause_Pnal.png";
inline constexpr const char* kFailedPanelImage = "LF_panel.png";
inline constexpr const char* kCompletePanelImage = "LC_Panal.png";
inline constexpr const char* kStarSlotImage = "LC_Satr_back.png";
inline constexpr const char* kStarImage = "LC_Star.png";
inline constexpr const char* kLevelBadgeImage = "LC_level.png";
inline constexpr const char* kLabelFont = "Supercell.ttf";

// Particle effects.
inline constexpr const char* kStarEffect = "Star_collect.plist";
inline constexpr const char* kGoalEffect = "Done_Plist.plist";
inline constexpr const char* kCelebrationEffect1 = "Levev_complit_new.plist";
inline constexpr const char* kCelebrationEffect2 = "Levev_complit_2.plist";
inline constexpr const char* kSquareEffect = "squre.plist";
inline constexpr const char* kRectangleEffect = "recteangle.plist";
inline constexpr const char* kTriangleEffect = "Tryangle.plist";
// Despite the constant's name, this file name follows the spelling of kSequreEffect and not of
// kSquareEffect. The three constants name three different files, so none can stand in for another.
inline constexpr const char* kSquareEffect2 = "sequre_2.plist";
// A file of its own, apart from squre.plist.
inline constexpr const char* kSequreEffect = "sequre.plist";
// Shown where the bomb stood, in the same tap that plays kBlastSound.
inline constexpr const char* kBlastEffect = "BombBlas.plist";

} // namespace LevelTexts
