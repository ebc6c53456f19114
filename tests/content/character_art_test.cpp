// The generated character art has every frame the composition draws, keeps
// tinted layers grey and shadows dark, and composes without the background key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "build_settings.hpp"
#include "content/generator/art_folder.hpp"
#include "content/generator/characters.hpp"
#include "content/generator/compose.hpp"
#include "content/roster_data.hpp"

namespace {

using tv::artgen::ArtFolder;
using tv::artgen::isDrawable;

ArtFolder& art() {
  static ArtFolder folder(std::string(tv::settings::kContentDir) + "/art");
  return folder;
}

const char* const kTinted[] = {"sprBackClothesR",
                               "sprBackClothesY",
                               "sprBackClothesB",
                               "sprBackSkin",
                               "sprClothesR",
                               "sprClothesY",
                               "sprClothesB",
                               "sprSkin",
                               "sprBaldHair",
                               "sprZerv3BaldSkin",
                               "sprFringeSkin",
                               "sprFringeHair",
                               "sprZerv2FringeSkin",
                               "sprZerv2FringeHair",
                               "sprZerv3FringeSkin",
                               "sprZerv3FringeHair",
                               "sprEyes",
                               "sprFacialHair",
                               "sprFrontClothesR",
                               "sprFrontClothesY",
                               "sprFrontClothesB",
                               "sprFrontSkin",
                               "sprFrontHair"};
const char* const kUntinted[] = {"sprBackGroundImages",
                                 "sprWings",
                                 "sprTails",
                                 "sprCapes",
                                 "sprBackShadow",
                                 "sprBackLeftovers",
                                 "sprBackHair",
                                 "sprBackHairShadow",
                                 "sprHairToppers",
                                 "sprZerv1BackHair",
                                 "sprZerv2BackHair",
                                 "sprZerv3BackHair",
                                 "sprShadow",
                                 "sprSkinShadow",
                                 "sprZerv3BaldShadow",
                                 "sprFringeSkinShadow",
                                 "sprZerv2FringeShadow",
                                 "sprZerv3FringeShadow",
                                 "sprLeftovers",
                                 "sprFullHair",
                                 "sprFullHairShadow",
                                 "sprZerv1FullHair",
                                 "sprZerv2FullHair",
                                 "sprZerv3FullHair",
                                 "sprFacialHairShadow",
                                 "sprZerv2FacialHair",
                                 "sprZerv3FacialHair",
                                 "sprFrontShadow",
                                 "sprFrontLeftovers",
                                 "sprCat",
                                 "sprSunglasses",
                                 "sprOsselHalo",
                                 "sprCharIcons"};

// Calls f(r, g, b, a) for every pixel of a frame, non-premultiplied-free:
// channels stay premultiplied, which keeps greys grey.
template <typename F>
void eachPixel(cairo_surface_t* s, F&& f) {
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(d + y * stride);
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      const std::uint32_t v = row[x];
      f(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
        static_cast<int>(v & 255), static_cast<int>(v >> 24));
    }
  }
}

TEST(CharacterArt, EveryImageHasOneFramePerRow) {
  std::vector<std::string> names(std::begin(kTinted), std::end(kTinted));
  names.insert(names.end(), std::begin(kUntinted), std::end(kUntinted));
  for (const std::string& name : names) {
    const auto& idx = art().index(name);
    ASSERT_TRUE(idx.found) << name;
    EXPECT_EQ(idx.frames, 136) << name;
    EXPECT_EQ(idx.width, 256) << name;
    EXPECT_EQ(idx.height, 256) << name;
    EXPECT_EQ(idx.xorigin, 0) << name;
    for (const auto& [frame, box] : idx.boxes) {
      EXPECT_TRUE(isDrawable(frame + 1)) << name << frame;
    }
  }
  const auto& mask = art().index("sprGrampaMask");
  EXPECT_EQ(mask.frames, 1);
  EXPECT_EQ(mask.boxes.count(0), 1u);
}

TEST(CharacterArt, DrawableRowsHaveTheirBodyHeadAndLevelArt) {
  const char* const needed[] = {"sprBackGroundImages",
                                "sprShadow",
                                "sprLeftovers",
                                "sprEyes",
                                "sprFrontLeftovers",
                                "sprZerv1BackHair",
                                "sprZerv2BackHair",
                                "sprZerv3BackHair",
                                "sprZerv1FullHair",
                                "sprZerv2FullHair",
                                "sprZerv3FullHair",
                                "sprZerv2FringeHair",
                                "sprZerv3FringeHair",
                                "sprCharIcons",
                                "sprSunglasses",
                                "sprOsselHalo",
                                "sprCat"};
  for (const char* name : needed) {
    const auto& idx = art().index(name);
    for (int row = 1; row <= 136; ++row) {
      EXPECT_EQ(idx.boxes.count(row - 1), isDrawable(row) ? 1u : 0u) << name << " row " << row;
    }
  }
  // Skin layers hold the head of every character that has a skin colour; the
  // others are drawn in metal with the line art.
  for (const char* name : {"sprSkin", "sprFringeSkin", "sprZerv2FringeSkin", "sprZerv3FringeSkin",
                           "sprZerv3BaldSkin", "sprSkinShadow", "sprFringeSkinShadow"}) {
    for (int row = 1; row <= 136; ++row) {
      if (!isDrawable(row)) continue;
      const bool skin = tv::artgen::traits(row).belly != tv::artgen::kAbsent;
      EXPECT_EQ(art().frame(name, row - 1) != nullptr, skin) << name << " row " << row;
    }
  }
  // Every body wears a garment in the Y layer or, without a Y colour, in R.
  for (int row = 1; row <= 136; ++row) {
    if (!isDrawable(row)) continue;
    const bool y = tv::artgen::traits(row).color != tv::artgen::kAbsent;
    EXPECT_NE(art().frame(y ? "sprClothesY" : "sprClothesR", row - 1), nullptr) << row;
    if (!y) {
      EXPECT_EQ(art().frame("sprClothesY", row - 1), nullptr) << row;
    }
  }
  // Rows with tintable hair have a fringe; bald-listed rows bring coloured hair.
  for (int row = 1; row <= 136; ++row) {
    if (!isDrawable(row)) continue;
    if (tv::artgen::hasTintedHair(row)) {
      EXPECT_NE(art().frame("sprFringeHair", row - 1), nullptr) << row;
      EXPECT_NE(art().frame("sprBackHair", row - 1), nullptr) << row;
    }
  }
}

TEST(CharacterArt, TintedLayersAreGrey) {
  for (const char* name : kTinted) {
    for (int row = 1; row <= 136; ++row) {
      cairo_surface_t* s = art().frame(name, row - 1);
      if (!s) continue;
      int coloured = 0;
      eachPixel(s, [&](int r, int g, int b, int) { coloured += r != g || g != b; });
      EXPECT_EQ(coloured, 0) << name << " row " << row;
    }
  }
  // Hair is tinted except where the left side draws it as it is.
  for (const char* name : {"sprBackHair", "sprFullHair"}) {
    for (int row = 1; row <= 136; ++row) {
      cairo_surface_t* s = art().frame(name, row - 1);
      if (!s) continue;
      int coloured = 0;
      eachPixel(s, [&](int r, int g, int b, int) { coloured += r != g || g != b; });
      if (tv::artgen::hasTintedHair(row)) {
        EXPECT_EQ(coloured, 0) << name << " row " << row;
      } else {
        EXPECT_GT(coloured, 0) << name << " row " << row;
      }
    }
  }
}

TEST(CharacterArt, BodyShadowsAreDarkAndSemiTransparent) {
  for (const char* name : {"sprBackShadow", "sprShadow", "sprFrontShadow"}) {
    for (int row = 1; row <= 136; ++row) {
      cairo_surface_t* s = art().frame(name, row - 1);
      if (!s) continue;
      int bad = 0;
      eachPixel(s, [&](int r, int g, int b, int a) {
        bad += a > 160 || std::max({r, g, b}) > 100;
      });
      EXPECT_EQ(bad, 0) << name << " row " << row;
    }
  }
}

tv::artgen::RowBoxes rosterBoxes(int row) {
  const auto& c = tv::content::kCharacters[row];
  return {{c.hair[0], c.hair[1], c.hair[2], c.hair[3]},
          {c.head[0], c.head[1], c.head[2], c.head[3]},
          {c.tail[0], c.tail[1], c.tail[2]},
          {c.wing[0], c.wing[1], c.wing[2]},
          {c.facial[0], c.facial[1]},
          {c.cape[0], c.cape[1], c.cape[2], c.cape[3]},
          c.palette ? c.palette : ""};
}

// No opaque pixel of a fusion may be the background key (1,0,0), whatever the
// palette does to the art. Pairs cover the accessories, the adjusted rows and
// strongly coloured palettes; every level is drawn.
TEST(CharacterArt, FusionsNeverHoldTheBackgroundKey) {
  const int pairs[][2] = {{18, 50},  {90, 8},  {84, 69},  {2, 70},  {70, 32}, {52, 96},
                          {50, 53},  {17, 84}, {31, 121}, {12, 6},  {1, 97},  {49, 114},
                          {100, 38}, {67, 45}, {42, 103}, {77, 118}};
  for (const auto& p : pairs) {
    for (int level = 0; level <= 3; ++level) {
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
      cairo_t* cr = cairo_create(s);
      tv::artgen::ComposeInput in;
      in.left = p[0];
      in.right = p[1];
      in.level = level;
      in.boxes = rosterBoxes;
      in.frame = [](const std::string& image, int frame) { return art().frame(image, frame); };
      tv::artgen::composeFusion(cr, in, 0, 0);
      cairo_destroy(cr);
      cairo_surface_flush(s);
      int keys = 0, opaque = 0;
      eachPixel(s, [&](int r, int g, int b, int a) {
        opaque += a == 255;
        keys += a == 255 && r == 1 && g == 0 && b == 0;
      });
      EXPECT_EQ(keys, 0) << p[0] << " x " << p[1] << " level " << level;
      EXPECT_GT(opaque, 4000) << p[0] << " x " << p[1] << " level " << level;
      cairo_surface_destroy(s);
    }
  }
}

}  // namespace
