// Colours from hue, saturation and value on scales of 0 to 255.
#include <gtest/gtest.h>

#include "platform/colour.hpp"

namespace tv {
namespace {

// Converts hue, saturation and value to a colour and compares the channels with a tolerance of 1
// for rounding. Inputs outside 0 to 255 act as the nearest limit.
TEST(GraphicsColour, FromHueSaturationAndValue) {
  struct Case {
    // A sixth of the hue circle is 42.5. For (46, 145, 255) the lowest channel is 255 * (1 - 145 /
    // 255) = 110, which is the blue expected below.
    double h, s, v;
    int r, g, b;
  } cases[] = {
      {0, 255, 255, 255, 0, 0},       {42.5, 255, 255, 255, 255, 0}, {85, 255, 255, 0, 255, 0},
      {127.5, 255, 255, 0, 255, 255}, {170, 255, 255, 0, 0, 255},    {212.5, 255, 255, 255, 0, 255},
      {255, 255, 255, 255, 0, 0},     {0, 0, 200, 200, 200, 200},    {46, 145, 255, 243, 255, 110},
      {46, 144, 255, 243, 255, 111},  {85, 255, 0, 0, 0, 0},         {85, 128, 255, 127, 255, 127},
      {-5, 255, 255, 255, 0, 0},      {20, 400, 300, 255, 120, 0},  // clamped
  };
  for (const Case& c : cases) {
    const Colour got = makeColourHsv(c.h, c.s, c.v);
    EXPECT_NEAR(colourRed(got), c.r, 1) << c.h << " " << c.s << " " << c.v;
    EXPECT_NEAR(colourGreen(got), c.g, 1) << c.h << " " << c.s << " " << c.v;
    EXPECT_NEAR(colourBlue(got), c.b, 1) << c.h << " " << c.s << " " << c.v;
  }
}

}  // namespace
}  // namespace tv
