// The program's composer and the review sheets' composition draw the same
// picture of a pair from the generated art: both take their rules from one
// place, so a pair drawn both ways differs only by the renderers' rounding.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "build_settings.hpp"
#include "content/generator/art_folder.hpp"
#include "content/generator/compose.hpp"
#include "content/generator/roster_boxes.hpp"
#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/placement.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv {
namespace {

constexpr int kArea = 512;                              // compared square, room pixels
constexpr double kArtX = 128, kArtY = 128;              // the art's top-left in it
constexpr std::string_view kViewer = "objMatchViewer";  // draws the composition

// Colour and opacity; the colour of a pixel that is not opaque is left out,
// as the renderers keep partly covered pixels differently.
struct Pixel {
  int r, g, b, a;
};

// The program's picture of a pair.
std::vector<Pixel> programPicture(Runtime& runtime, int left, int right, int level) {
  global.VRNNum1 = left - 1;
  global.VRNNum2 = right - 1;
  global.zerv = level;
  CompositionState s;
  // The levels are reached one by one: levels 2 and 3 keep level 1's main colour.
  if (level >= 2) s.cm_main = rules::kLevel1Main;
  Object* viewer = runtime.create(kViewer, kArtX, kArtY);
  scrSortColors(s);
  scrCalcHeadPos(s);
  scrCalcOtherPos(s);
  scrDrawResult(*viewer, s);
  viewer->destroy();

  Graphics& g = gfx();
  SurfaceRef target = g.createSurface(kArea, kArea);
  g.pushTarget(target);
  g.clear(kBlack, 0);
  g.setInterpolation(false);
  g.drawImage(s.new_sprite0, 0, s.new_sprite0->xorigin, s.new_sprite0->yorigin);
  g.setInterpolation(true);
  g.popTarget();
  std::vector<Pixel> out;
  for (const Rgba& p : g.readRegion(target, 0, 0, kArea, kArea)) {
    out.push_back({p.r, p.g, p.b, p.a});
  }
  return out;
}

// The review sheets' picture of the same pair.
std::vector<Pixel> sheetPicture(artgen::ArtFolder& art, int left, int right, int level) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kArea, kArea);
  cairo_t* cr = cairo_create(surface);
  artgen::ComposeInput in;
  in.left = left;
  in.right = right;
  in.level = level;
  in.boxes = artgen::rosterBoxes;
  in.frame = [&](const std::string& image, int frame) { return art.frame(image, frame); };
  artgen::composeFusion(cr, in, kArtX, kArtY);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::vector<Pixel> out;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kArea; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < kArea; ++x) {
      const std::uint32_t v = row[x];
      out.push_back({static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                     static_cast<int>(v & 255), static_cast<int>(v >> 24)});
    }
  }
  cairo_surface_destroy(surface);
  return out;
}

class CompositionMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    global = Globals{};
    runtime.registerKind<Object>(kViewer);
    runtime.addScreen(Screen{"test", 768, 1280, kBlack, {}});
    runtime.startScreen("test");
    loadRoster();
  }
  void TearDown() override { global = Globals{}; }

  Runtime runtime;
  artgen::ArtFolder art{std::string(settings::kContentDir) + "/art"};
};

TEST_F(CompositionMatch, PairsDrawnBothWaysAgree) {
  struct Case {
    int left, right, level;
    const char* what;
  };
  const Case cases[] = {
      {31, 2, 0, "tinted hair onto a bald head"},
      {2, 31, 0, "bald left, sunglasses"},
      {18, 50, 0, "the cat"},
      {90, 8, 0, "the halo"},
      {84, 69, 0, "row 84 on the left, the mask of 69"},
      {55, 100, 1, "a right form at level 1"},
      {38, 14, 1, "a left form at level 1"},
      {114, 24, 2, "a form from level 2"},
      {103, 6, 3, "level 3"},
      {70, 17, 2, "floating wings of 70"},
  };
  for (const Case& c : cases) {
    const std::vector<Pixel> program = programPicture(runtime, c.left, c.right, c.level);
    const std::vector<Pixel> sheet = sheetPicture(art, c.left, c.right, c.level);
    ASSERT_EQ(program.size(), sheet.size());
    // Coverage: where each picture is drawn at least half opaque.
    int covered = 0, shapeApart = 0;
    // Colour where both are opaque.
    int opaque = 0, colourApart = 0;
    long long difference = 0;
    for (std::size_t i = 0; i < program.size(); ++i) {
      const Pixel& p = program[i];
      const Pixel& s = sheet[i];
      covered += s.a >= 128 ? 1 : 0;
      shapeApart += (p.a >= 128) != (s.a >= 128) ? 1 : 0;
      if (p.a < 255 || s.a < 255) continue;
      const int d = std::max({std::abs(p.r - s.r), std::abs(p.g - s.g), std::abs(p.b - s.b)});
      ++opaque;
      colourApart += d > 48 ? 1 : 0;
      difference += d;
    }
    const std::string what = std::to_string(c.left) + " x " + std::to_string(c.right) + " level " +
                             std::to_string(c.level) + ": " + c.what;
    ASSERT_GT(opaque, 10000) << what;
    // A layer left out, placed elsewhere or tinted otherwise differs over
    // thousands of pixels; the renderers' rounding and edge samples over a few.
    EXPECT_LT(shapeApart, covered / 100) << what << " (" << shapeApart << " of " << covered << ")";
    EXPECT_LT(colourApart, opaque / 100) << what << " (" << colourApart << " of " << opaque << ")";
    EXPECT_LT(static_cast<double>(difference) / opaque, 2.0) << what;
  }
}

}  // namespace
}  // namespace tv
