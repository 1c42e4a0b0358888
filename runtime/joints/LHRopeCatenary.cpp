/*
 * Supplies the equation, the root finder and the curve that the rope node combines to sample a
 * hanging rope.
 */
#include "runtime/joints/LHRopeCatenary.h"

#include <cmath>

namespace LHRopeCatenary {

// Has a positive root only when L exceeds the distance between the ends; x = 0 would divide zero
// by zero.
double f(double x, const Input* record)
{
    if (!record) return 0.0;
    const Input& r = *record;
    return std::sinh(x) / x - std::sqrt(r.L * r.L - (r.y2 - r.y1) * (r.y2 - r.y1)) / (r.x2 - r.x1);
}

double fcat(double x, const Curve* record)
{
    if (!record) return 0.0;
    const Curve& c = *record;
    return c.a * (std::cosh((x - c.x0) / c.a) - 1.0) + c.y0;
}

double asinh(double x)
{
    return std::log(std::sqrt(x * x + 1.0) + x);
}

// Expects fn to change sign between a and b; fa always holds the value at a, so the half with the
// sign change is kept.
double bisection(double a, double b, double tol, double (*fn)(double, const Input*), const Input* record)
{
    if (!record) return 0.0;
    double fa = fn(a, record);
    while (std::fabs(b - a) > std::fabs(tol)) {
        const double m = (a + b) / 2.0;
        const double fm = fn(m, record);
        if (fm == 0.0) return m;
        if (fm * fa < 0.0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
    }
    return (a + b) / 2.0;
}

} // namespace LHRopeCatenary
