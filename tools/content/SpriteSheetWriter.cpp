/*
 * Packs pieces into rows and writes the result twice, as a picture and as a list of frames. Both
 * writers compute the layout afresh with the same default width, so they must be given the same
 * pieces in the same order, and the same scale, for the frames to match the picture.
 */
#include "tools/content/SpriteSheetWriter.h"

#include "tools/content/PngWriter.h"
#include "tools/scenewriter/SpriteSheetFile.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr double kGap = 2.0; // keeps filtering from bleeding neighbours into a frame

} // namespace

SheetLayout layoutSheet(const std::vector<SheetPiece>& pieces, double maxWidth)
{
    SheetLayout layout;
    double x = kGap, y = kGap, rowHeight = 0.0, width = 0.0;
    for (const SheetPiece& piece : pieces) {
        // With a limit of 512, a second piece 300 wide would end at 304 + 300 + 2 = 606, so it
        // starts a new row. The test on x lets a piece wider than the limit stay first in its row
        // and widen the sheet, instead of leaving an empty row above it.
        if (x + piece.width + kGap > maxWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0.0;
        }
        layout.rects.push_back({{x, y}, {piece.width, piece.height}});
        x += piece.width + kGap;
        // x already includes the gap after the piece, so the sheet keeps a margin on its right.
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, piece.height);
    }
    layout.size = {std::ceil(width), std::ceil(y + rowHeight + kGap)};
    return layout;
}

bool writeSheetImage(const std::string& path, const std::vector<SheetPiece>& pieces, double pixelsPerPoint)
{
    const SheetLayout layout = layoutSheet(pieces);
    Canvas sheet(layout.size.width, layout.size.height, pixelsPerPoint);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Canvas art(pieces[i].width, pieces[i].height, pixelsPerPoint);
        pieces[i].paint(art);
        sheet.blit(art, static_cast<int>(std::lround(layout.rects[i].origin.x * pixelsPerPoint)),
                   static_cast<int>(std::lround(layout.rects[i].origin.y * pixelsPerPoint)));
    }
    return writePng(path, sheet);
}

bool writeSheetList(const std::string& path, const std::string& imageFileName,
                    const std::vector<SheetPiece>& pieces, double pixelsPerPoint)
{
    const SheetLayout layout = layoutSheet(pieces);
    const double k = pixelsPerPoint;
    sw::SpriteSheetFile file(imageFileName, {layout.size.width * k, layout.size.height * k});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const sw::Rect& r = layout.rects[i];
        sw::SheetFrame frame;
        frame.name = pieces[i].frame;
        frame.rect = {{r.origin.x * k, r.origin.y * k}, {r.size.width * k, r.size.height * k}};
        frame.sourceSize = frame.rect.size;
        // Pieces without a body function leave the frame's body at its default.
        if (pieces[i].body) frame.body = pieces[i].body(k);
        file.frame(frame);
    }
    return file.write(path);
}

} // namespace content
