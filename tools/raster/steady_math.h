// Sine, cosine, arc tangent and power for the picture generators, computed with nothing but
// additions, multiplications, divisions and square roots in double precision, so that a level drawn
// from the same seed has the same pixels to the bit on every build: natively and in the browser,
// whose C libraries round their own sin and cos differently in the last bit. They are as close to
// the exact values as a float can hold.
#pragma once

namespace sd::assets {

float steadySin(float angle);
float steadyCos(float angle);
float steadyAtan2(float y, float x);
// base^exponent for base >= 0 (0 for a base of 0 and a positive exponent; 1 for an exponent of 0).
float steadyPow(float base, float exponent);

}  // namespace sd::assets
