// The passes over RGBA bytes: the box of the pixels with any opacity and the
// colour key, each against a plain pixel-by-pixel reference.
#include "platform/pixels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace tv {
namespace {

PixelBox referenceBox(const std::vector<std::uint8_t>& rgba, int width, int height) {
  PixelBox box{width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] == 0) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

void expectSameBox(const PixelBox& got, const PixelBox& want) {
  EXPECT_EQ(got.empty(), want.empty());
  if (got.empty() || want.empty()) return;
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.top, want.top);
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.bottom, want.bottom);
}

// Pictures whose extremes lie in different rows: the leftmost pixel below the
// top row, the rightmost in the bottom row, single pixels at the corners.
TEST(OpaqueBox, FindsEachEdgeWhereverItsPixelLies) {
  const int w = 9, h = 7;
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> opaque;  // (x, y)
  } cases[] = {
      {"nothing", {}},
      {"top-left corner", {{0, 0}}},
      {"bottom-right corner", {{8, 6}}},
      {"left below the top", {{4, 1}, {1, 3}, {5, 4}}},
      {"right in the bottom row", {{2, 2}, {3, 3}, {7, 6}}},
      {"left and right in one middle row", {{0, 3}, {8, 3}}},
      {"a column", {{4, 0}, {4, 6}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 200);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (auto [x, y] : c.opaque) rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] = 1;
    expectSameBox(opaqueBoxOf(rgba.data(), w, h), referenceBox(rgba, w, h));
  }
  EXPECT_TRUE(opaqueBoxOf(nullptr, 0, 0).empty());
}

TEST(OpaqueBox, MatchesTheReferenceOnRandomSparsePictures) {
  std::mt19937 random(7);
  for (int n = 0; n < 300; ++n) {
    const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 40);
    const auto density = 1 + random() % 200;  // opaque pixels in a thousand
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
      rgba[i] = i % 4 != 3 || random() % 1000 < density ? static_cast<std::uint8_t>(random()) : 0;
    }
    expectSameBox(opaqueBoxOf(rgba.data(), w, h), referenceBox(rgba, w, h));
  }
}

// Only the exact colour loses its opacity, whatever the opacity was; a pixel
// one step off in any channel keeps it, and no colour byte changes.
TEST(ColourKey, ClearsTheOpacityOfTheKeyColourOnly) {
  std::mt19937 random(11);
  const std::uint8_t r = 10, g = 200, b = 255;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t near[][3] = {{r, g, b},   {11, g, b}, {r, 199, b},
                                  {r, g, 254}, {b, g, r},  {r, g, b}};
  for (const auto& c : near) {
    for (int a : {0, 1, 128, 255}) rgba.insert(rgba.end(), {c[0], c[1], c[2], std::uint8_t(a)});
  }
  for (int k = 0; k < 500; ++k)
    rgba.push_back(static_cast<std::uint8_t>(random() % 4 == 0 ? r : random()));
  std::vector<std::uint8_t> want = rgba;
  for (std::size_t i = 0; i + 3 < want.size(); i += 4) {
    if (want[i] == r && want[i + 1] == g && want[i + 2] == b) want[i + 3] = 0;
  }
  clearColourKey(rgba, r, g, b);
  EXPECT_EQ(rgba, want);
}

}  // namespace
}  // namespace tv
