#include "platform/colour.hpp"

#include <algorithm>
#include <cmath>

namespace tv {

Colour makeColourHsv(double hue, double saturation, double value) {
  const double h = std::fmod(std::max(0.0, hue), 256.0) / 255.0 * 6.0;
  const double s = std::clamp(saturation, 0.0, 255.0) / 255.0;
  const double v = std::clamp(value, 0.0, 255.0) / 255.0;
  const int sector = static_cast<int>(std::floor(h)) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double r = v, g = t, b = p;
  switch (sector) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  auto byte = [](double c) { return static_cast<int>(std::lround(c * 255.0)); };
  return makeColour(byte(r), byte(g), byte(b));
}

}  // namespace tv
