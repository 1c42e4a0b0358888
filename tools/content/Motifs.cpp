/*
 * Paints the shared pictures from plain shapes, sized mostly as fractions of the canvas so that
 * one motif serves several image sizes. Later shapes cover earlier ones, so the order of calls is
 * part of each picture: usually a dark silhouette, then a smaller light face that leaves the dark
 * as a rim, then details. The y axis runs down from the top edge. The two fans share one painter
 * and differ only in the starting angle.
 */
#include "tools/content/Motifs.h"

#include "tools/content/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::motif {

void ball(Canvas& c)
{
    const double r = std::min(c.width(), c.height()) / 2.0;
    c.fillCircle(c.width() / 2, c.height() / 2, r, palette::kBallDark);
    // The face stops at 0.88 of the radius, so a 120-unit ball has a radius of 60 and a dark rim
    // of 7.2.
    c.fillCircle(c.width() / 2, c.height() / 2, r * 0.88, palette::kBallRed);
    c.fillCircle(c.width() / 2 - r * 0.3, c.height() / 2 - r * 0.3, r * 0.25, palette::kShine);
}

void woodenBox(Canvas& c)
{
    const double w = c.width(), h = c.height();
    // The frame is 12% of the shorter side, 14.4 on a 120-unit box, but at least 2 so that thin
    // boxes keep a visible edge.
    const double edge = std::max(2.0, std::min(w, h) * 0.12);
    c.fillRect(0, 0, w, h, palette::kWoodDark);
    c.fillRect(edge, edge, w - 2 * edge, h - 2 * edge, palette::kWood);
    // The crossed braces are left out when the shorter side is 40 or less.
    if (std::min(w, h) > 40) {
        c.line({edge, edge}, {w - edge, h - edge}, edge * 0.8, palette::kWoodDark);
        c.line({w - edge, edge}, {edge, h - edge}, edge * 0.8, palette::kWoodDark);
    }
}

void woodenTriangle(Canvas& c)
{
    const double w = c.width(), h = c.height();
    c.fillPolygon({{0, h}, {w, h}, {w / 2, 0}}, palette::kWoodDark);
    c.fillPolygon({{w * 0.14, h * 0.92}, {w * 0.86, h * 0.92}, {w / 2, h * 0.16}}, palette::kWood);
}

void stoneBlock(Canvas& c)
{
    c.fill(palette::kStoneDark);
    // The borders here are fixed widths, so they don't grow with the block; the grass strip covers
    // the top 4 units of the stone face.
    c.fillRect(2, 2, c.width() - 4, c.height() - 4, palette::kStone);
    c.fillRect(2, 2, c.width() - 4, 4, palette::kGrass);
}

void roundButton(Canvas& c, Rgba face, Rgba edge)
{
    const double r = std::min(c.width(), c.height()) / 2.0;
    c.fillCircle(c.width() / 2, c.height() / 2, r, edge);
    c.fillCircle(c.width() / 2, c.height() / 2, r * 0.86, face);
    c.fillCircle(c.width() / 2 - r * 0.35, c.height() / 2 - r * 0.35, r * 0.18, palette::kShine);
}

void board(Canvas& c, Rgba face, Rgba edge)
{
    const double r = std::min(c.width(), c.height()) * 0.08;
    c.fillRoundedRect(0, 0, c.width(), c.height(), r, edge);
    // The frame is 10 units wide at any size, while the corners scale: a 600 x 640 board has an
    // outer radius of 48 and an inner one of 33.6.
    c.fillRoundedRect(10, 10, c.width() - 20, c.height() - 20, r * 0.7, face);
}

void star(Canvas& c, Rgba face, Rgba edge)
{
    const double r = std::min(c.width(), c.height()) / 2.0;
    c.fillPolygon(starPoints(c.width() / 2, c.height() / 2 + r * 0.05, r, r * 0.45), edge);
    // Both radii shrink by the same 0.8 (0.45 x 0.8 = 0.36), so the face keeps the proportions of
    // the edge star.
    c.fillPolygon(starPoints(c.width() / 2, c.height() / 2 + r * 0.05, r * 0.8, r * 0.36), face);
}

void net(Canvas& c)
{
    const double w = c.width(), h = c.height();
    const double post = w / 15.0;         // matches the traced body's posts
    const double floor = h * 12.0 / 80.0; // and its floor
    // At width 240 the posts are 16 wide; the last strand starts at 220 and ends at 232, behind
    // the right post that begins at 224. The posts and floor are therefore painted after the mesh.
    for (double x = post; x < w - post; x += 12)
        c.line({x, 0}, {x + 12, h - floor}, 1.5, palette::kNetMesh);
    for (double y = 10; y < h - floor; y += 12)
        c.line({post, y}, {w - post, y}, 1.5, palette::kNetMesh);
    c.fillRect(0, 0, post, h, palette::kGreyDark);
    c.fillRect(w - post, 0, post, h, palette::kGreyDark);
    c.fillRect(0, h - floor, w, floor, palette::kGrey);
}

void whistle(Canvas& c)
{
    const double w = c.width(), h = c.height();
    c.fillRoundedRect(w * 0.1, h * 0.35, w * 0.6, h * 0.4, h * 0.15, palette::kGoldDark);
    // The inset is 0.04 of the width and height on each side, which leaves the darker gold as an
    // outline.
    c.fillRoundedRect(w * 0.14, h * 0.39, w * 0.52, h * 0.32, h * 0.12, palette::kGold);
    c.fillCircle(w * 0.62, h * 0.62, h * 0.2, palette::kGoldDark);
    c.fillCircle(w * 0.62, h * 0.62, h * 0.14, palette::kGold);
    c.fillRect(w * 0.66, h * 0.36, w * 0.28, h * 0.12, palette::kGoldDark);
    c.fillRing(w * 0.18, h * 0.3, h * 0.14, h * 0.08, palette::kGreyDark);
}

void bomb(Canvas& c)
{
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) * 0.38;
    c.fillCircle(w / 2, h * 0.58, r, palette::kBlack);
    c.fillCircle(w / 2 - r * 0.35, h * 0.58 - r * 0.35, r * 0.2, palette::kShine);
    // On a square canvas the body's top is at 0.58 - 0.38 = 0.20 of the height and the cap ends at
    // 0.24, so the two overlap without a gap.
    c.fillRect(w * 0.42, h * 0.1, w * 0.16, h * 0.14, palette::kGreyDark);
    c.line({w * 0.5, h * 0.12}, {w * 0.7, h * 0.02}, 3, palette::kWoodDark);
    c.fillCircle(w * 0.72, h * 0.04, h * 0.05, palette::kOrange);
}

namespace {

void fanAt(Canvas& c, double turnDegrees)
{
    const double w = c.width(), h = c.height();
    const double r = std::min(w, h) * 0.46;
    c.fillCircle(w / 2, h / 2, r, palette::kGreyDark);
    c.fillCircle(w / 2, h / 2, r * 0.9, palette::kGrey);
    for (int blade = 0; blade < 4; ++blade) {
        const double a = (turnDegrees + blade * 90.0) * std::numbers::pi / 180.0;
        const double s = std::sin(a), k = std::cos(a);
        // A blade is a kite from the hub outward.
        const auto at = [&](double along, double across) {
            return Pt{w / 2 + k * along - s * across, h / 2 + s * along + k * across};
        };
        // The points are given along and across the blade, then rotated by its angle. The inner
        // tip at 0.12 r ends up under the hub of 0.14 r, which is painted last.
        c.fillPolygon({at(r * 0.12, 0), at(r * 0.55, r * 0.22), at(r * 0.85, 0), at(r * 0.55, -r * 0.22)},
                      palette::kOrange);
    }
    c.fillCircle(w / 2, h / 2, r * 0.14, palette::kGreyDark);
}

} // namespace

void fan(Canvas& c)
{
    fanAt(c, 0.0);
}

void fanTurned(Canvas& c)
{
    fanAt(c, 45.0);
}

void sky(Canvas& c)
{
    c.verticalGradient(palette::kSkyTop, palette::kSkyBottom);
    c.fillCircle(c.width() * 0.8, c.height() * 0.12, 50, {255, 240, 160, 255});
    for (int i = 0; i < 3; ++i) {
        // Clouds start at x 120, 350 and 580, with the middle one 80 lower. These are fixed design
        // units, unlike the sun's place.
        const double x = 120.0 + i * 230.0, y = 150.0 + (i % 2) * 80.0;
        c.fillCircle(x, y, 30, {255, 255, 255, 200});
        c.fillCircle(x + 35, y - 10, 38, {255, 255, 255, 200});
        c.fillCircle(x + 75, y, 28, {255, 255, 255, 200});
    }
}

} // namespace content::motif
