/*
 * Draws shapes into a buffer of RGBA bytes, four per pixel, row by row from the top. The shape
 * methods describe themselves as a test on a point and pass it to paint, which samples it over the
 * shape's bounding box and hands the coverage of each pixel to blend. fill, verticalGradient and
 * blit bypass this and overwrite the bytes. Colours are stored with straight alpha, not multiplied
 * by it.
 */
#include "tools/content/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

// Sizes are rounded to whole pixels and kept at 1 or more, so 48 points at unit 2 make 96 pixels
// and a size of 0 makes 1. The buffer starts fully transparent. pixels_ is sized from width_ and
// height_, so it must stay declared after them.
Canvas::Canvas(double width, double height, double unit)
    : width_(std::max(1, static_cast<int>(std::lround(width * unit)))),
      height_(std::max(1, static_cast<int>(std::lround(height * unit)))), unit_(unit),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0)
{
}

void Canvas::fill(Rgba c)
{
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

void Canvas::verticalGradient(Rgba top, Rgba bottom)
{
    for (int y = 0; y < height_; ++y) {
        // Dividing by height_ - 1 gives the last row exactly the bottom colour; a single row takes
        // the top colour instead of dividing by zero.
        const double t = height_ > 1 ? static_cast<double>(y) / (height_ - 1) : 0.0;
        auto mix = [t](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
        };
        const Rgba c{mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
        for (int x = 0; x < width_; ++x) {
            std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4u];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

// Lays a colour over a pixel, with its alpha scaled by coverage. Opaque white at coverage 0.5 over
// opaque black gives 127.5, rounded to 128, with alpha 255; over a transparent pixel it stays
// white and the alpha becomes 128.
void Canvas::blend(int px, int py, Rgba c, double coverage)
{
    if (px < 0 || py < 0 || px >= width_ || py >= height_ || coverage <= 0.0) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(py) * width_ + px) * 4u];
    const double sa = c.a / 255.0 * coverage;
    const double da = p[3] / 255.0;
    const double oa = sa + da * (1.0 - sa);
    // Two transparent layers leave nothing to divide by below.
    if (oa <= 0.0) return;
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1.0 - sa)) / oa));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255.0));
}

// Takes the bounds in points, widens them by a pixel for rounding and clips them to the picture,
// so shapes may hang over the edges. The test inside gets points, not pixels. Its four samples per
// pixel give coverage in steps of a quarter: two hits blend at 0.5.
template <typename Inside>
void Canvas::paint(double x0, double y0, double x1, double y1, Rgba c, Inside inside)
{
    const int px0 = std::max(0, static_cast<int>(std::floor(x0 * unit_)) - 1);
    const int py0 = std::max(0, static_cast<int>(std::floor(y0 * unit_)) - 1);
    const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1 * unit_)) + 1);
    const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1 * unit_)) + 1);
    static constexpr double samples[4][2] = {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}};
    for (int py = py0; py <= py1; ++py) {
        for (int px = px0; px <= px1; ++px) {
            int hits = 0;
            for (const auto& s : samples) {
                if (inside((px + s[0]) / unit_, (py + s[1]) / unit_)) ++hits;
            }
            blend(px, py, c, hits / 4.0);
        }
    }
}

void Canvas::fillRect(double x, double y, double w, double h, Rgba c)
{
    // The right and bottom edges are left out, so a sample on the border of two touching
    // rectangles belongs to one of them.
    paint(x, y, x + w, y + h, c,
          [=](double px, double py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

void Canvas::fillRoundedRect(double x, double y, double w, double h, double radius, Rgba c)
{
    // The radius is capped at half the shorter side so that the corners do not overlap: 20 by 10
    // with radius 8 uses 5.
    const double r = std::min({radius, w / 2.0, h / 2.0});
    paint(x, y, x + w, y + h, c, [=](double px, double py) {
        if (px < x || px >= x + w || py < y || py >= y + h) return false;
        // (cx, cy) is the nearest point of the rectangle shrunk by r. Beside a straight side one
        // difference is 0, so the distance check rounds off just the corners.
        const double cx = std::clamp(px, x + r, x + w - r);
        const double cy = std::clamp(py, y + r, y + h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    });
}

void Canvas::fillCircle(double cx, double cy, double radius, Rgba c)
{
    paint(cx - radius, cy - radius, cx + radius, cy + radius, c, [=](double px, double py) {
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= radius * radius;
    });
}

void Canvas::fillRing(double cx, double cy, double outer, double inner, Rgba c)
{
    paint(cx - outer, cy - outer, cx + outer, cy + outer, c, [=](double px, double py) {
        const double d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        return d <= outer * outer && d >= inner * inner;
    });
}

void Canvas::fillPolygon(const std::vector<Pt>& points, Rgba c)
{
    if (points.size() < 3) return;
    double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Pt& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    paint(x0, y0, x1, y1, c, [&points](double px, double py) {
        bool in = false;
        // j trails i and starts at the last point, so the closing edge is tested without repeating
        // the first point.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Pt& a = points[i];
            const Pt& b = points[j];
            // Even-odd rule: each edge crossed to the right of the point flips the result. The
            // first condition also rules out level edges, for which b.y - a.y would be 0.
            if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

// Draws a rectangle with flat ends at a and b, half the thickness to either side: (0,0) to (10,0)
// at thickness 4 covers y from -2 to 2. Equal ends have no direction and draw nothing.
void Canvas::line(Pt a, Pt b, double thickness, Rgba c)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0) return;
    const double nx = -dy / length * thickness / 2.0, ny = dx / length * thickness / 2.0;
    fillPolygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

void Canvas::blit(const Canvas& source, int px, int py)
{
    for (int y = 0; y < source.height_; ++y) {
        const int ty = py + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < source.width_; ++x) {
            const int tx = px + x;
            if (tx < 0 || tx >= width_) continue;
            // Pixels are copied one to one, alpha included, whatever the units of the two
            // canvases.
            const std::uint8_t* s = &source.pixels_[(static_cast<std::size_t>(y) * source.width_ + x) * 4u];
            std::uint8_t* d = &pixels_[(static_cast<std::size_t>(ty) * width_ + tx) * 4u];
            std::copy(s, s + 4, d);
        }
    }
}

std::vector<Pt> starPoints(double cx, double cy, double outer, double inner)
{
    std::vector<Pt> points;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, as y points down, and turns 36 degrees per point, with tips at the
        // even steps and notches at the odd ones.
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        const double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

} // namespace content
