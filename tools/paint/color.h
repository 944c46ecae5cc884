// An RGBA colour with the mixing that the styles use for light and shade.
#pragma once

#include <algorithm>

namespace paint {

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // t = 0 gives this colour, t = 1 gives `other`.
  Color Mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  Color Lighter(double t) const { return Mix({1, 1, 1, a}, t); }
  Color Darker(double t) const { return Mix({0, 0, 0, a}, t); }
  Color WithAlpha(double alpha) const { return {r, g, b, std::clamp(alpha, 0.0, 1.0)}; }
};

}  // namespace paint
