/*
 * Gives a test its own asset folder as the root for file lookups and fills it with plain PNGs when
 * the test asks for them.
 */
#include "tests/app/ShellFixture.h"

#include "engine/data/FileUtils.h"
#include "tests/engine/PngFile.h"

ShellFixture::ShellFixture()
{
    // Members are constructed before this body runs, so the folder's path is already known.
    eng::FileUtils::instance().setAssetRoot(assets.path().string());
}

void ShellFixture::image(const std::string& name, int width, int height)
{
    writePng(assets / name, width, height);
}

void ShellFixture::screenImages()
{
    for (const char* name : {"ALL_backlground.png", "loading_portrait.png", "MS_name.png", "MS_mountain.png",
                             "MS_Ball.png", "MS_Box_1.png", "MS_Box_2.png", "MS_Box_3.png", "MS_Box_4.png",
                             "MS_Box_5.png", "MS_Box_6.png", "MS_more.png"})
        image(name, 64, 64);
    image("Loadinddot.png", 8, 8);
    image("Loadindbar_1.png", 300, 30);
    image("Loadindbar_2.png", 290, 20);
    image("MS_play.png", 200, 100);
    image("MS_sound.png", 80, 80);
    image("MS_mute.png", 80, 80);
    image("LC_home_Btn.png", 60, 60);
}
