// Helpers for pixel tests: small pictures made at run time and probes that
// allow the renderer's rounding.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/graphics.hpp"

namespace tv::test {

inline ::testing::AssertionResult pixelNear(const Rgba& got, int r, int g, int b, int a = 255,
                                            int tolerance = 3) {
  if (std::abs(got.r - r) <= tolerance && std::abs(got.g - g) <= tolerance &&
      std::abs(got.b - b) <= tolerance && std::abs(got.a - a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
         << "), want (" << r << "," << g << "," << b << "," << a << ")";
}

// pixelNear with the wanted colour as a colour value.
inline ::testing::AssertionResult colourNear(const Rgba& got, Colour want, int alpha = 255,
                                             int tolerance = 3) {
  return pixelNear(got, colourRed(want), colourGreen(want), colourBlue(want), alpha, tolerance);
}

// A surface of the given size cleared to a colour and opacity.
inline SurfaceRef filledSurface(int width, int height, Colour colour, double alpha) {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(width, height);
  g.pushTarget(s);
  g.clear(colour, alpha);
  g.popTarget();
  return s;
}

// A one-frame image of one colour and opacity, origin top-left unless given.
inline ImageRef solidImage(int width, int height, Colour colour, double alpha = 1,
                           double xorigin = 0, double yorigin = 0) {
  SurfaceRef s = filledSurface(width, height, colour, alpha);
  return gfx().imageFromSurface(s, 0, 0, width, height, false, xorigin, yorigin);
}

// Draws into a fresh surface cleared to `background`, then reads pixel (x, y).
template <typename Draw>
Rgba drawAndProbe(Colour background, double alpha, int x, int y, Draw draw) {
  Graphics& g = gfx();
  SurfaceRef target = filledSurface(32, 32, background, alpha);
  g.pushTarget(target);
  draw(g);
  g.popTarget();
  g.setBlend(BlendMode::Normal);
  g.setColourWrite(true, true, true, true);
  g.setInterpolation(false);
  return g.readPixel(target, x, y);
}

// The pixel (x, y) of frame 0 of `image` drawn at (0, 0) over opaque black.
inline Rgba imagePixel(const ImageRef& image, int x, int y) {
  return drawAndProbe(kBlack, 1, x, y, [&](Graphics& g) { g.drawImage(image, 0, 0, 0); });
}

}  // namespace tv::test
