#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kPi = 3.14159265358979323846;
constexpr double kLn2 = 0.69314718055994530942;

// The Taylor series of sine and cosine about 0, for |r| <= pi/4, where their terms fall below a
// double's precision well before the last one.
double sinNearZero(double r) {
    double r2 = r * r, term = r, sum = r;
    for (int n = 1; n <= 11; ++n) {
        term = -term * r2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double cosNearZero(double r) {
    double r2 = r * r, term = 1, sum = 1;
    for (int n = 1; n <= 11; ++n) {
        term = -term * r2 / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

// The angle as a whole number of quarter turns and a rest within an eighth of a turn either side.
struct Reduced {
    long long quarter;
    double rest;
};

Reduced reduce(double angle) {
    double quarter = std::floor(angle / kHalfPi + 0.5);
    return {static_cast<long long>(quarter), angle - quarter * kHalfPi};
}

double steadySinD(double angle) {
    Reduced r = reduce(angle);
    switch (((r.quarter % 4) + 4) % 4) {
        case 0:
            return sinNearZero(r.rest);
        case 1:
            return cosNearZero(r.rest);
        case 2:
            return -sinNearZero(r.rest);
        default:
            return -cosNearZero(r.rest);
    }
}

// atan for |t| <= 1: halving the angle twice (atan t = 2 atan(t / (1 + sqrt(1 + t^2)))) brings t
// under 0.2, where the series converges quickly.
double atanSmall(double t) {
    for (int i = 0; i < 2; ++i) t = t / (1 + std::sqrt(1 + t * t));
    double t2 = t * t, power = t, sum = t;
    for (int n = 1; n <= 16; ++n) {
        power = -power * t2;
        sum += power / (2 * n + 1);
    }
    return 4 * sum;
}

// The natural logarithm of x > 0: x = m * 2^e with m in [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh((m - 1) / (m + 1)).
double steadyLog(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);
    if (m < 0.70710678118654752440) {
        m *= 2;
        --exponent;
    }
    double z = (m - 1) / (m + 1), z2 = z * z, power = z, sum = z;
    for (int n = 1; n <= 14; ++n) {
        power *= z2;
        sum += power / (2 * n + 1);
    }
    return 2 * sum + exponent * kLn2;
}

// e^y: y = k ln 2 + r with |r| <= ln 2 / 2, e^r by its series, then scaled by 2^k.
double steadyExp(double y) {
    double k = std::floor(y / kLn2 + 0.5);
    double r = y - k * kLn2, term = 1, sum = 1;
    for (int n = 1; n <= 18; ++n) {
        term = term * r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

}  // namespace

float steadySin(float angle) { return static_cast<float>(steadySinD(angle)); }

float steadyCos(float angle) { return static_cast<float>(steadySinD(static_cast<double>(angle) + kHalfPi)); }

float steadyAtan2(float y, float x) {
    double dy = y, dx = x;
    if (dx == 0 && dy == 0) return 0;
    double angle = std::fabs(dy) <= std::fabs(dx) ? atanSmall(dy / dx) + (dx < 0 ? (dy < 0 ? -kPi : kPi) : 0)
                                                  : (dy > 0 ? kHalfPi : -kHalfPi) - atanSmall(dx / dy);
    return static_cast<float>(angle);
}

float steadyPow(float base, float exponent) {
    if (exponent == 0) return 1;
    if (base <= 0) return 0;
    return static_cast<float>(steadyExp(exponent * steadyLog(base)));
}

}  // namespace sd::assets
