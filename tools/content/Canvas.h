#pragma once

#include <cstdint>
#include <vector>

namespace content {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Pt {
    double x = 0.0;
    double y = 0.0;
};

// An RGBA picture drawn in base units (points) with y down from the top-left corner; every
// coordinate is multiplied by `unit`, so one painter draws both the normal and the -hd image.
// Shapes are anti-aliased by sampling each pixel four times.
class Canvas {
public:
    Canvas(double width, double height, double unit = 1.0);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double unit() const { return unit_; }
    double width() const { return width_ / unit_; }
    double height() const { return height_ / unit_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    void fill(Rgba c);
    void verticalGradient(Rgba top, Rgba bottom);
    void fillRect(double x, double y, double w, double h, Rgba c);
    void fillRoundedRect(double x, double y, double w, double h, double radius, Rgba c);
    void fillCircle(double cx, double cy, double radius, Rgba c);
    void fillRing(double cx, double cy, double outer, double inner, Rgba c);
    void fillPolygon(const std::vector<Pt>& points, Rgba c);
    void line(Pt a, Pt b, double thickness, Rgba c);
    // Copies `source` with its top-left corner at pixel (px, py), replacing what is there.
    void blit(const Canvas& source, int px, int py);

private:
    template <typename Inside> void paint(double x0, double y0, double x1, double y1, Rgba c, Inside inside);
    void blend(int px, int py, Rgba c, double coverage);

    int width_;
    int height_;
    double unit_;
    std::vector<std::uint8_t> pixels_;
};

// A star of five points centred on (cx, cy), as a polygon.
std::vector<Pt> starPoints(double cx, double cy, double outer, double inner);

} // namespace content
