#pragma once

namespace sw {

// Plain values in the units a caller names: design points (y up) unless said otherwise.
struct Point {
    double x = 0.0;
    double y = 0.0;
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0.0;
    double height = 0.0;
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;
    constexpr bool operator==(const Rect&) const = default;
};

// Components from 0 to 1.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;
    constexpr bool operator==(const Color&) const = default;
};

} // namespace sw
