#pragma once

// The hanging curve of a rope: y(x) = a (cosh((x - x0) / a) - 1) + y0 through two ends for a
// given length, solved by bisection. Double precision throughout.
namespace LHRopeCatenary {

// The two ends in the rope frame and the rope length.
struct Input {
    double x1, y1, x2, y2, L;
};
// The solved curve.
struct Curve {
    double x0, y0, a;
};

// sinh(x) / x - sqrt(L^2 - (y2 - y1)^2) / (x2 - x1); 0 without a record.
double f(double x, const Input* record);
// The curve at x; 0 without a record.
double fcat(double x, const Curve* record);
// ln(sqrt(x^2 + 1) + x).
double asinh(double x);
// A root of fn in [a, b], halving until the bracket is no wider than |tol|; 0 without a record.
double bisection(double a, double b, double tol, double (*fn)(double, const Input*), const Input* record);

} // namespace LHRopeCatenary
