/*
 * Plans the images for the scene files and supplies the painters that draw them. addLevelArt goes
 * through the devices and adds the whole images, the sprite sheet and its list to the plan, each
 * with a function that writes the file to a given path. Painters work in points and the device's
 * ratio becomes the canvas unit, so one painter serves all devices. The frame table gives names
 * and sizes to both the sheet and the scenes that place its sprites.
 */
#include "tools/content/LevelArt.h"

#include "app/MapLayer.h"
#include "tools/content/ImageSpec.h"
#include "tools/content/MapScene.h"
#include "tools/content/Motifs.h"
#include "tools/content/PackScene.h"
#include "tools/content/Palette.h"
#include "tools/content/PngWriter.h"
#include "tools/content/SpriteSheetWriter.h"

#include <vector>

namespace content::art {
namespace {

namespace p = palette;

// In the order of the enum Frame, whose value is the index: Frame::Net is 4 and finds "net". A new
// frame must take the same place in both.
const FrameSpec frames[] = {
    {"ball", 48, 48},         {"box_square", 64, 64}, {"box_plank", 180, 30},
    {"box_triangle", 64, 64}, {"net", 180, 80},       {"whistle", 48, 48},
    {"bomb", 56, 56},         {"fan_1", 64, 64},      {"fan_2", 64, 64},
};

std::optional<sw::EditorBody> triangleBody(double pixelsPerPoint)
{
    // Points are measured from the centre of the frame with y up, so the 64-point picture runs
    // from -32 to 32 and the tip is at the top.
    sw::EditorBody body(pixelsPerPoint);
    body.polygons(sw::FixtureRecord::named("box"), {{{-32, -32}, {32, -32}, {0, 32}}});
    return body;
}

std::optional<sw::EditorBody> netBody(double pixelsPerPoint)
{
    // A cup: the floor and two posts, as the picture shows them.
    sw::EditorBody body(pixelsPerPoint);
    // A cup is not convex, so it is built from three convex pieces, each 12 points thick. The
    // opening between the posts is 156 points wide, from -78 to 78.
    body.polygons(sw::FixtureRecord::named("net"), {{{-90, -40}, {90, -40}, {90, -28}, {-90, -28}},
                                                    {{-90, -28}, {-78, -28}, {-78, 40}, {-90, 40}},
                                                    {{78, -28}, {90, -28}, {90, 40}, {78, 40}}});
    return body;
}

// Takes name and size from the frame table, so the sheet and the scenes agree on them. Without a
// body function the piece carries no editor body.
SheetPiece piece(Frame f, void (*paint)(Canvas&), std::optional<sw::EditorBody> (*body)(double) = nullptr)
{
    const FrameSpec& spec = frame(f);
    return {spec.name, spec.width, spec.height, paint, body};
}

std::vector<SheetPiece> sheetPieces()
{
    return {
        piece(Frame::Ball, motif::ball),
        piece(Frame::SquareBox, motif::woodenBox),
        piece(Frame::PlankBox, motif::woodenBox),
        piece(Frame::TriangleBox, motif::woodenTriangle, triangleBody),
        piece(Frame::Net, motif::net, netBody),
        piece(Frame::Whistle, motif::whistle),
        piece(Frame::Bomb, motif::bomb),
        piece(Frame::Fan, motif::fan),
        piece(Frame::FanTurned, motif::fanTurned),
    };
}

void levelBackdrop(Canvas& c)
{
    motif::sky(c);
    // Canvas y runs down, so the strip of grass starts 40 points above the bottom.
    c.fillRect(0, c.height() - 40, c.width(), 40, p::kGrassDark);
}

void mapBackdrop(Canvas& c)
{
    c.verticalGradient({120, 200, 110, 255}, {60, 140, 60, 255});
    for (double x = 60; x < c.width(); x += 300) {
        c.fillCircle(x, 120, 40, p::kGrassDark);
        c.fillCircle(x + 150, 930, 50, p::kGrassDark);
    }
    // The path from each level's button to the next one's.
    auto place = [&c](int level) {
        // Level positions have y up and the canvas has y down: 200 on a canvas 1024 high becomes
        // 824.
        const sw::Point at = mapLevelPosition(level);
        return Pt{at.x, c.height() - at.y};
    };
    // Stops before the last level, which has no next one to lead to.
    for (int level = 1; level < MapLayer::kLevelCount; ++level)
        c.line(place(level), place(level + 1), 12, {230, 200, 140, 255});
}

void lockedIcon(Canvas& c)
{
    motif::roundButton(c, p::kGrey, p::kGreyDark);
    c.fillRect(17, 22, 14, 12, p::kGreyDark);
    // The ring is centred on the top edge of the rectangle in the same colour, so its lower half
    // merges into it and the upper half shows as the bow of a padlock.
    c.fillRing(24, 22, 6, 3, p::kGreyDark);
}

void openIcon(Canvas& c)
{
    motif::roundButton(c, p::kOrange, p::kOrangeDark);
}

const std::vector<ImageSpec>& wholeImages()
{
    static const std::vector<ImageSpec> images = {
        {kBlockImage, kBlockSize, kBlockSize, motif::stoneBlock},
        {kLevelBackground, 768, 1024, levelBackdrop},
        {kMapBackground, kMapWidth, 1024, mapBackdrop},
        {kLevelLocked, kLevelIconSize, kLevelIconSize, lockedIcon},
        {kLevelOpen, kLevelIconSize, kLevelIconSize, openIcon},
    };
    return images;
}

} // namespace

const FrameSpec& frame(Frame f)
{
    // The index is not checked, so the value must be one of the enum's names.
    return frames[static_cast<int>(f)];
}

std::string deviceFolder(const sw::DeviceRecord& device)
{
    return kFolder + device.suffix;
}

void addLevelArt(PackPlan& plan)
{
    for (const sw::DeviceRecord& device : packDevices()) {
        const std::string dir = deviceFolder(device) + "/";
        const double k = device.ratio;
        for (const ImageSpec& spec : wholeImages()) {
            // The image spec and the ratio are captured by value, so the writer does not depend on
            // the loop's variables. At ratio 2 a 48-point icon becomes 96 pixels.
            plan.add(dir + spec.file, [spec, k](const std::string& path) {
                Canvas canvas(spec.width, spec.height, k);
                spec.paint(canvas);
                return writePng(path, canvas);
            });
        }
        plan.add(dir + kSheetImage,
                 [k](const std::string& path) { return writeSheetImage(path, sheetPieces(), k); });
        // The list must describe the sheet image as drawn, so both are made from the same pieces
        // at the same ratio.
        plan.add(dir + kSheetList, [k](const std::string& path) {
            return writeSheetList(path, kSheetImage, sheetPieces(), k);
        });
    }
}

} // namespace content::art
