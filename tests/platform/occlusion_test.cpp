// What later opaque draws leave of earlier ones, checked pixel by pixel on
// small grids, and the largest opaque rectangle of a picture.
#include "platform/occlusion.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace tv {
namespace {

// The right and bottom edges are outside: 0,0,8,8 holds the columns and rows 0 to 7, and areas
// that share an edge do not overlap.
bool inside(const PixelArea& r, int x, int y) {
  return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
}

// Each pixel of every draw's reach is either drawn (in a piece, or the draw
// is whole) or covered by a later draw; pieces lie in the reach, do not
// overlap each other and leave out what later draws cover.
void expectExact(const std::vector<OccludingDraw>& draws, int size) {
  // The list is in drawing order, and each result belongs to the draw with the same index.
  const std::vector<VisiblePart> parts = visibleParts(draws);
  ASSERT_EQ(parts.size(), draws.size());
  for (std::size_t i = 0; i < draws.size(); ++i) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!inside(draws[i].reach, x, y)) continue;
        bool covered = false;
        // Only draws after this one can cover it, and only by their cover, which may be smaller
        // than their reach.
        for (std::size_t j = i + 1; j < draws.size(); ++j) covered |= inside(draws[j].cover, x, y);
        // Pieces are counted rather than noted as present, so two that overlap give 2 and fail.
        int inPieces = 0;
        for (const PixelArea& p : parts[i].pieces) inPieces += inside(p, x, y) ? 1 : 0;
        switch (parts[i].kind) {
          // Whole is accepted even over covered pixels, since drawing too much is still correct.
          // Tests that expect a cut must check the kind themselves.
          case VisiblePart::Kind::Whole:
            break;
          case VisiblePart::Kind::Hidden:
            ASSERT_TRUE(covered) << "draw " << i << " hidden at " << x << "," << y;
            break;
          case VisiblePart::Kind::Pieces:
            ASSERT_EQ(inPieces, covered ? 0 : 1) << "draw " << i << " at " << x << "," << y;
            break;
        }
      }
    }
    // The pixel loops see only the grid from 0 to size; this also catches a piece that sticks out
    // of the reach beyond the grid.
    for (const PixelArea& p : parts[i].pieces) {
      EXPECT_FALSE(p.empty());
      EXPECT_EQ(intersect(p, draws[i].reach), p);
    }
  }
}

TEST(Occlusion, WhatLaterCoversLeave) {
  using Kind = VisiblePart::Kind;
  // Stands for a draw that hides nothing, such as a translucent one.
  const PixelArea none{};
  // Each draw is its reach followed by its cover. In the joint case, covers over columns 0 to 4
  // and 4 to 7 hide all eight columns together; the middle draw is itself cut, because the last
  // one covers its column 4.
  struct Case {
    const char* what;
    std::vector<OccludingDraw> draws;
    std::vector<Kind> kinds;
  } cases[] = {
      {"nothing after it", {{{0, 0, 8, 8}, none}}, {Kind::Whole}},
      {"a cover before it hides nothing",
       {{{0, 0, 8, 8}, {0, 0, 8, 8}}, {{2, 2, 6, 6}, none}},
       {Kind::Whole, Kind::Whole}},
      {"a cover after it hides it",
       {{{2, 2, 6, 6}, none}, {{0, 0, 8, 8}, {0, 0, 8, 8}}},
       {Kind::Hidden, Kind::Whole}},
      {"a cover that meets it cuts it",
       {{{0, 0, 8, 8}, none}, {{4, 0, 12, 8}, {4, 0, 12, 8}}},
       {Kind::Pieces, Kind::Whole}},
      {"a cover inside it leaves a frame around it",
       {{{0, 0, 9, 9}, none}, {{0, 0, 9, 9}, {3, 3, 6, 6}}},
       {Kind::Pieces, Kind::Whole}},
      {"a cover beside it leaves it whole",
       {{{0, 0, 4, 4}, none}, {{4, 4, 8, 8}, {4, 4, 8, 8}}},
       {Kind::Whole, Kind::Whole}},
      {"covers together hide what neither hides alone",
       {{{0, 0, 8, 8}, none}, {{0, 0, 5, 8}, {0, 0, 5, 8}}, {{4, 0, 8, 8}, {4, 0, 8, 8}}},
       {Kind::Hidden, Kind::Pieces, Kind::Whole}},
      {"a draw that reaches nothing", {{{3, 3, 3, 9}, none}}, {Kind::Hidden}},
      {"a cover in the middle hides only what is under it",
       {{{0, 0, 8, 8}, none}, {{0, 0, 8, 8}, {0, 0, 8, 8}}, {{0, 0, 8, 8}, none}},
       {Kind::Hidden, Kind::Whole, Kind::Whole}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<VisiblePart> parts = visibleParts(c.draws);
    ASSERT_EQ(parts.size(), c.kinds.size());
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].kind, c.kinds[i]) << i;
    // The kinds alone do not show where the pieces lie. A grid of 16 holds every area in the
    // table.
    expectExact(c.draws, 16);
  }
}

TEST(Occlusion, PiecesThatCostMoreThanTheWholeAreNotTaken) {
  // Rows with one-pixel gaps over a draw: many thin pieces.
  std::vector<OccludingDraw> draws{{{0, 0, 40, 40}, {}}};
  // Eight covers, each four rows high, leave the rows 4, 9 and so on to 39 open: eight strips of
  // 40 by 1.
  for (int y = 0; y < 40; y += 5) draws.push_back({{0, y, 40, y + 4}, {0, y, 40, y + 4}});
  const std::size_t rows = draws.size() - 1;

  EXPECT_EQ(visibleParts(draws)[0].kind, VisiblePart::Kind::Pieces);
  EXPECT_EQ(visibleParts(draws)[0].pieces.size(), rows);

  // One piece fewer than needed is allowed, so the draw stays whole instead of being cut in part.
  draws[0].maxPieces = rows - 1;
  EXPECT_EQ(visibleParts(draws)[0].kind, VisiblePart::Kind::Whole);

  // Room for all the pieces again, so that only their cost decides below.
  draws[0].maxPieces = 16;
  draws[0].pieceCost = 400;  // 8 pieces of 40 pixels and their cost: more than 1,600
  EXPECT_EQ(visibleParts(draws)[0].kind, VisiblePart::Kind::Whole);
  // Now the pieces come to 8 * 40 + 8 * 100 = 1,120, less than the 1,600 pixels of the whole.
  draws[0].pieceCost = 100;
  EXPECT_EQ(visibleParts(draws)[0].kind, VisiblePart::Kind::Pieces);

  // Hidden whatever drawing in pieces would cost.
  draws.push_back({{0, 0, 40, 40}, {0, 0, 40, 40}});
  draws[0].pieceCost = 1e9;
  EXPECT_EQ(visibleParts(draws)[0].kind, VisiblePart::Kind::Hidden);
}

TEST(Occlusion, RandomScenesAreCutExactly) {
  // A fixed seed gives the same scenes on every run with the same library, so a failing scene
  // number can be run again.
  std::mt19937 random(7);
  auto rect = [&](int size) {
    // Corners may start at -2 and extents may be 0, so areas that cross the grid's edge and empty
    // ones both occur.
    std::uniform_int_distribution<int> at(-2, size), extent(0, size / 2);
    const int x = at(random), y = at(random);
    // Braces evaluate from left to right, which fixes the order of the two random extents;
    // function arguments would not.
    return PixelArea{x, y, x + extent(random), y + extent(random)};
  };
  for (int scene = 0; scene < 200; ++scene) {
    std::vector<OccludingDraw> draws;
    const int count = 2 + scene % 7;
    for (int i = 0; i < count; ++i) {
      OccludingDraw d{rect(24), {}};
      // About half the draws cover something, and always within their own reach.
      if (random() % 2 == 0) d.cover = intersect(d.reach, rect(24));
      if (d.cover.empty()) d.cover = {};
      // A generous limit, so that few scenes end as Whole, which the pixel check lets through.
      d.maxPieces = 64;
      draws.push_back(d);
    }
    SCOPED_TRACE(scene);
    expectExact(draws, 28);
  }
}

TEST(Occlusion, LargestOpaqueRectangle) {
  // Opacities from rows of characters: '#' opaque, '+' partly, '.' clear.
  auto picture = [](std::vector<const char*> rows) {
    std::vector<std::uint8_t> opacity;
    for (const char* row : rows) {
      for (const char* c = row; *c != '\0'; ++c) {
        opacity.push_back(*c == '#' ? 255 : *c == '+' ? 128 : 0);
      }
    }
    return opacity;
  };
  // The expected areas follow from pixel counts. With rounded corners, the two full rows have 12
  // pixels against 8 for the two full columns; in the larger of two, 2 by 3 beats the bar of 5.
  struct Case {
    const char* what;
    std::vector<const char*> rows;
    PixelArea expected;
  } cases[] = {
      {"all clear", {"...", "..."}, {}},
      {"all opaque", {"###", "###"}, {0, 0, 3, 2}},
      {"rounded corners", {".+##+.", "######", "######", ".+##+."}, {0, 1, 6, 3}},
      {"partly opaque does not count", {"+++", "+#+", "+++"}, {1, 1, 2, 2}},
      {"the larger of two", {"##....", "##....", "#####."}, {0, 0, 2, 3}},
      {"a bar across a column", {"..#..", "#####", "..#..", "..#.."}, {0, 1, 5, 2}},
  };
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> opacity = picture(c.rows);
    // The first row gives the width, so all rows of a picture must be equally long.
    const int width = static_cast<int>(std::char_traits<char>::length(c.rows[0]));
    const int height = static_cast<int>(c.rows.size());
    const PixelArea got = largestOpaqueRect(opacity.data(), width, height, 1);
    // Any empty area will do here, whatever its corners.
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty()) << c.what;
    } else {
      EXPECT_EQ(got, c.expected) << c.what << ": " << got.x0 << "," << got.y0 << " " << got.x1
                                 << "," << got.y1;
    }
  }
  // Read with a step: the opacities of RGBA pixels.
  const std::vector<std::uint8_t> rgba{0, 0, 0, 255, 9, 9, 9, 255, 1, 1, 1, 0, 2, 2, 2, 255};
  // Starting at the fourth byte and stepping by 4 reads the alphas 255, 255, 0, 255. The top row
  // and the right column both have two opaque pixels, so this also fixes which of two equal areas
  // is returned.
  EXPECT_EQ(largestOpaqueRect(rgba.data() + 3, 2, 2, 4), (PixelArea{0, 0, 2, 1}));
}

}  // namespace
}  // namespace tv
