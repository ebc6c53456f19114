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
  // Red, green and blue of each sixth of the hue circle, as picks from {v, p, q, t}.
  constexpr int kSectors[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
  const double picks[4] = {v, p, q, t};
  const int* pick = kSectors[sector];
  const double r = picks[pick[0]], g = picks[pick[1]], b = picks[pick[2]];
  auto byte = [](double c) { return static_cast<int>(std::lround(c * 255.0)); };
  return makeColour(byte(r), byte(g), byte(b));
}

}  // namespace tv
