// Colour values: red in the low byte (red + 256 x green + 65536 x blue).
#pragma once

#include <cstdint>

namespace tv {

using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

constexpr Colour makeColour(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int colourRed(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int colourGreen(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int colourBlue(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// Hue, saturation and value on scales of 0 to 255.
Colour makeColourHsv(double hue, double saturation, double value);

}  // namespace tv
