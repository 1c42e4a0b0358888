#pragma once

// The files the shell's screens load by name, each written once: the screens use them from here,
// the demo content generator makes them and the pack test finds them all in the pack.

// The full-screen background of the loading and main screens.
inline constexpr const char* kShellBackgroundImage = "ALL_backlground.png";
// The font of the shell's numbers and texts.
inline constexpr const char* kShellFont = "Supercell.ttf";

// The loading screen.
inline constexpr const char* kLoadingPortraitImage = "loading_portrait.png";
inline constexpr const char* kLoadingDotImage = "Loadinddot.png";
inline constexpr const char* kLoadingBarFrameImage = "Loadindbar_1.png";
inline constexpr const char* kLoadingBarImage = "Loadindbar_2.png";

// The main screen.
inline constexpr const char* kMainTitleImage = "MS_name.png";
inline constexpr const char* kMainPlayImage = "MS_play.png";
inline constexpr const char* kMainSoundImage = "MS_sound.png";
inline constexpr const char* kMainMuteImage = "MS_mute.png";
inline constexpr const char* kMainMoreImage = "MS_more.png";
inline constexpr const char* kMainMountainImage = "MS_mountain.png";
inline constexpr const char* kMainBallImage = "MS_Ball.png";
inline constexpr const char* kMainBoxImages[6] = {"MS_Box_1.png", "MS_Box_2.png", "MS_Box_3.png",
                                                  "MS_Box_4.png", "MS_Box_5.png", "MS_Box_6.png"};
inline constexpr const char* kMainMusic = "bg.mp3";
inline constexpr const char* kMainPlayClick = "panelToolClick.mp3";
inline constexpr const char* kMainSoundClick = "Button.mp3";

// The level map's home button.
inline constexpr const char* kMapHomeImage = "LC_home_Btn.png";

// Every file above that the pack must hold. (A pack without the font is drawn in the system's.)
inline constexpr const char* kShellFiles[] = {
    kShellBackgroundImage, kLoadingPortraitImage, kLoadingDotImage,   kLoadingBarFrameImage,
    kLoadingBarImage,      kMainTitleImage,       kMainPlayImage,     kMainSoundImage,
    kMainMuteImage,        kMainMoreImage,        kMainMountainImage, kMainBallImage,
    kMainBoxImages[0],     kMainBoxImages[1],     kMainBoxImages[2],  kMainBoxImages[3],
    kMainBoxImages[4],     kMainBoxImages[5],     kMainMusic,         kMainPlayClick,
    kMainSoundClick,       kMapHomeImage,
};
