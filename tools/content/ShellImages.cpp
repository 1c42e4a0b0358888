/*
 * Paints the images of the menus, loading screen, map buttons and level panels. A table ties each
 * file name to a size and a painter; addShellImages turns each row into a plan entry that makes a
 * canvas, paints it and saves it as a PNG. Many painters use fixed coordinates that suit the size
 * in their row, so a size and its painter have to be changed together. Shapes are layered, and
 * some icons paint over part of an earlier shape in the button's face colour to cut it away.
 */
#include "tools/content/ShellImages.h"

#include "app/ShellAssets.h"
#include "levels/base/LevelTexts.h"
#include "tools/content/Motifs.h"
#include "tools/content/Palette.h"
#include "tools/content/ParticleEffects.h"
#include "tools/content/PngWriter.h"

namespace content {
namespace {

namespace p = palette;

// A motif drawn at its own size (design points) and copied onto `c` at a design point.
void stamp(Canvas& c, void (*motif)(Canvas&), double width, double height, double x, double y)
{
    // The temporary canvas shares the target's unit, so pixels copy one to one with no scaling.
    // The target position is cut down to a whole pixel.
    Canvas art(width, height, c.unit());
    motif(art);
    c.blit(art, static_cast<int>(x * c.unit()), static_cast<int>(y * c.unit()));
}

void background(Canvas& c)
{
    motif::sky(c);
    // The hills are circles centred below the bottom edge: on a 1024-high canvas the first peaks
    // at 1024 + 250 - 420 = 854 and the second at 844.
    c.fillCircle(150, c.height() + 250, 420, p::kGrassDark);
    c.fillCircle(600, c.height() + 300, 480, p::kGrass);
}

void portrait(Canvas& c)
{
    // Drawn over the background: a ball dropping into a net.
    stamp(c, motif::ball, 160, 160, 304, 250);
    // The net spans x 264 to 504 and so is centred on 384, as is the ball above it (304 + 80).
    stamp(c, motif::net, 240, 110, 264, 560);
}

void loadingDot(Canvas& c)
{
    c.fillCircle(8, 8, 7, p::kWhite);
}

void barFrame(Canvas& c)
{
    c.fillRoundedRect(0, 0, c.width(), c.height(), 18, p::kGreyDark);
    // At 420 x 44 the 6-unit rim leaves an opening of 408 x 32, which takes the 404 x 32 bar with
    // 2 units to spare at each end.
    c.fillRoundedRect(6, 6, c.width() - 12, c.height() - 12, 13, p::kBlack);
}

void barFill(Canvas& c)
{
    c.fillRoundedRect(0, 0, c.width(), c.height(), 12, p::kGreen);
}

void play(Canvas& c)
{
    motif::roundButton(c, p::kGreen, p::kGreenDark);
    c.fillPolygon({{78, 55}, {78, 145}, {150, 100}}, p::kWhite);
}

void more(Canvas& c)
{
    motif::roundButton(c, p::kBlue, p::kBlueDark);
    for (int i = 0; i < 3; ++i)
        c.fillCircle(35 + i * 25, 60, 8, p::kWhite);
}

// Drawn for the 100 x 100 buttons. The cone ends at x 58, leaving the space to its right for the
// wave or the cross.
void speaker(Canvas& c)
{
    c.fillRect(24, 40, 16, 20, p::kWhite);
    c.fillPolygon({{38, 40}, {58, 24}, {58, 76}, {38, 60}}, p::kWhite);
}

void sound(Canvas& c)
{
    motif::roundButton(c, p::kOrange, p::kOrangeDark);
    // A sound wave: the right half of a ring, in front of the speaker.
    c.fillRing(58, 50, 22, 16, p::kWhite);
    // Hides the ring's left half, which spans x 36 to 58. The speaker has to come after this, or
    // its body and cone would be painted over too.
    c.fillRect(36, 20, 22, 60, p::kOrange);
    speaker(c);
}

void mute(Canvas& c)
{
    motif::roundButton(c, p::kGrey, p::kGreyDark);
    speaker(c);
    c.line({64, 36}, {84, 64}, 6, p::kRed);
    c.line({84, 36}, {64, 64}, 6, p::kRed);
}

void mountain(Canvas& c)
{
    c.fillPolygon({{0, c.height()}, {200, 20}, {380, c.height()}}, p::kStoneDark);
    c.fillPolygon({{200, c.height()}, {400, 60}, {576, c.height()}}, p::kStone);
    // The snow cap stays inside the dark peak, whose sides at y 70 are at about x 155 and 241.
    c.fillPolygon({{170, 70}, {200, 20}, {230, 70}}, p::kWhite);
}

void title(Canvas& c)
{
    motif::board(c, p::kOrange, p::kOrangeDark);
    stamp(c, motif::ball, 120, 120, 60, 40);
    stamp(c, motif::net, 200, 100, 340, 60);
    // Runs from the ball's right side toward the net as the path of a throw; the ball's centre is
    // at (120, 100).
    c.line({190, 60}, {320, 110}, 8, p::kWhite);
}

void home(Canvas& c)
{
    motif::roundButton(c, p::kBlue, p::kBlueDark);
    c.fillPolygon({{55, 25}, {88, 55}, {22, 55}}, p::kWhite);
    c.fillRect(32, 55, 46, 30, p::kWhite);
    // The door is cut out in the face colour, and its bottom at 66 + 19 = 85 meets that of the
    // wall.
    c.fillRect(48, 66, 14, 19, p::kBlue);
}

void retry(Canvas& c)
{
    motif::roundButton(c, p::kOrange, p::kOrangeDark);
    c.fillRing(55, 55, 30, 20, p::kWhite);
    // Covers the ring's upper right quarter to open a gap; the arrowhead is added afterwards so
    // that it isn't covered as well.
    c.fillRect(55, 20, 32, 30, p::kOrange);
    c.fillPolygon({{55, 14}, {78, 30}, {55, 46}}, p::kWhite);
}

void next(Canvas& c)
{
    motif::roundButton(c, p::kGreen, p::kGreenDark);
    // The shaft ends at x 62, 2 units inside the arrowhead that starts at 60, so no seam shows
    // between them.
    c.fillRect(28, 46, 34, 18, p::kWhite);
    c.fillPolygon({{60, 28}, {86, 55}, {60, 82}}, p::kWhite);
}

void levelButton(Canvas& c)
{
    motif::roundButton(c, p::kBlue, p::kBlueDark);
    // Squares of 13 at a step of 18 cover 30 to 79, which centres the grid on the 110-unit button
    // to within half a unit.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            c.fillRect(30 + col * 18, 30 + row * 18, 13, 13, p::kWhite);
}

void pause(Canvas& c)
{
    motif::roundButton(c, p::kOrange, p::kOrangeDark);
    // The bars and their gap cover x 28 to 62 and y 25 to 65, both centred on 45, the middle of
    // the 90-unit button.
    c.fillRect(28, 25, 12, 40, p::kWhite);
    c.fillRect(50, 25, 12, 40, p::kWhite);
}

void dim(Canvas& c)
{
    c.fill(p::kShade);
}

void pausePanel(Canvas& c)
{
    motif::board(c, p::kPanel, p::kPanelEdge);
}

void failedPanel(Canvas& c)
{
    motif::board(c, p::kPanel, p::kRedDark);
    // The cross is centred on x 280, half the panel's width of 560.
    c.line({230, 120}, {330, 220}, 18, p::kRed);
    c.line({330, 120}, {230, 220}, 18, p::kRed);
}

void completePanel(Canvas& c)
{
    motif::board(c, p::kPanel, p::kGreenDark);
    // The banner runs from x 120 to 480, centred on the 600-wide panel.
    c.fillRoundedRect(120, 30, 360, 60, 20, p::kGreen);
}

void starSlot(Canvas& c)
{
    // The same motif as the gold star, on a canvas of 120 instead of 110, so a slot still shows as
    // a thin rim around a gold star centred on it.
    motif::star(c, {120, 100, 80, 255}, {70, 50, 40, 255});
}

void goldStar(Canvas& c)
{
    motif::star(c, p::kGold, p::kGoldDark);
}

void levelPlate(Canvas& c)
{
    c.fillRoundedRect(0, 0, c.width(), c.height(), 20, p::kBlueDark);
    c.fillRoundedRect(5, 5, c.width() - 10, c.height() - 10, 16, p::kBlue);
}

void particleDot(Canvas& c)
{
    // Eight discs with radii from 16 down to 2: the middle is covered eight times and the edge
    // once, which gives a soft dot from faint layers. It is white so that an effect's own colour
    // can tint it.
    for (int i = 0; i < 8; ++i)
        c.fillCircle(16, 16, 16 - i * 2, {255, 255, 255, 40});
}

void box(Canvas& c)
{
    motif::woodenBox(c);
}

void ball(Canvas& c)
{
    motif::ball(c);
}

} // namespace

const std::vector<ImageSpec>& shellImages()
{
    static const std::vector<ImageSpec> images = {
        {kShellBackgroundImage, 768, 1024, background},
        {kLoadingPortraitImage, 768, 1024, portrait},
        {kLoadingDotImage, 16, 16, loadingDot},
        {kLoadingBarFrameImage, 420, 44, barFrame},
        {kLoadingBarImage, 404, 32, barFill},
        {kMainPlayImage, 200, 200, play},
        {kMainMoreImage, 120, 120, more},
        {kMainSoundImage, 100, 100, sound},
        {kMainMuteImage, 100, 100, mute},
        {kMainBoxImages[0], 120, 120, box},
        {kMainBoxImages[1], 120, 120, box},
        {kMainBoxImages[2], 120, 120, box},
        {kMainBoxImages[3], 120, 120, box},
        {kMainBoxImages[4], 120, 120, box},
        {kMainBoxImages[5], 120, 120, box},
        {kMainBallImage, 120, 120, ball},
        {kMainMountainImage, 576, 240, mountain},
        {kMainTitleImage, 600, 200, title},
        {kMapHomeImage, 110, 110, home},
        {LevelTexts::kRetryButtonImage, 110, 110, retry},
        {LevelTexts::kNextButtonImage, 110, 110, next},
        {LevelTexts::kMapButtonImage, 110, 110, levelButton},
        {LevelTexts::kPauseButtonImage, 90, 90, pause},
        {LevelTexts::kDimImage, 768, 1024, dim},
        {LevelTexts::kPausePanelImage, 560, 520, pausePanel},
        {LevelTexts::kFailedPanelImage, 560, 520, failedPanel},
        {LevelTexts::kCompletePanelImage, 600, 640, completePanel},
        {LevelTexts::kStarSlotImage, 120, 120, starSlot},
        {LevelTexts::kStarImage, 110, 110, goldStar},
        {LevelTexts::kLevelBadgeImage, 200, 70, levelPlate},
        {kParticleTextureFile, 32, 32, particleDot},
    };
    return images;
}

void addShellImages(PackPlan& plan)
{
    for (const ImageSpec& spec : shellImages()) {
        // Copies the spec into the writer. The canvas is created inside, so each image takes up
        // memory only while it is being written.
        plan.add(spec.file, [spec](const std::string& path) {
            Canvas canvas(spec.width, spec.height);
            spec.paint(canvas);
            return writePng(path, canvas);
        });
    }
}

} // namespace content
