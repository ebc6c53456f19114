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
#include "content/generator/layers.hpp"
#include "content/generator/roster_boxes.hpp"
#include "content/roster_data.hpp"
#include "core/rules/roster_rules.hpp"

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
// Every per-character image: the layers, the accessories and the icons.
std::vector<std::string> characterImages() {
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(tv::artgen::Layer::Count); ++i)
    names.push_back(tv::artgen::layerName(static_cast<tv::artgen::Layer>(i)));
  for (const char* extra : {"sprCat", "sprSunglasses", "sprOsselHalo", "sprCharIcons"})
    names.push_back(extra);
  return names;
}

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
  const std::vector<std::string> names = characterImages();
  for (const char* tinted : kTinted)
    EXPECT_NE(std::find(names.begin(), names.end(), tinted), names.end()) << tinted;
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

// Hair, toppers, wings, glows and accessories stop short of their frame's
// edge on every row, so that nothing shows cut flat in a fusion. The icons are
// crops of a portrait and fill their frame by design.
TEST(CharacterArt, EveryPartKeepsAMarginInsideItsFrame) {
  constexpr int kMargin = 2;
  std::vector<std::string> names = characterImages();
  names.push_back("sprGrampaMask");
  for (const std::string& name : names) {
    if (name == "sprCharIcons") continue;
    const auto& idx = art().index(name);
    for (const auto& [frame, box] : idx.boxes) {
      const auto& [left, top, width, height] = box;
      EXPECT_TRUE(left >= kMargin && top >= kMargin && left + width <= idx.width - kMargin &&
                  top + height <= idx.height - kMargin)
          << name << " row " << frame + 1 << ": " << left << "," << top << " " << width << "x"
          << height;
    }
  }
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
      in.boxes = tv::artgen::rosterBoxes;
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

namespace {

// The list-tab icon shows the square of five hair widths around the hair box
// (two to the left, one above), clipped to the frame. Each icon is a portrait
// that fills the largest square around that crop's centre which the frame
// still shows, and is centred across it.
TEST(CharacterArt, IconsArePortraitsFillingTheShownCrop) {
  for (int row = 1; row <= 136; ++row) {
    if (!isDrawable(row)) continue;
    const auto& c = tv::content::kCharacters[row];
    const int w = c.hair[0];
    ASSERT_GT(w, 0) << row;
    const double x0 = c.hair[1] - 2.0 * w, y0 = c.hair[2] - 1.0 * w, side = 5.0 * w;
    const double mx = x0 + side / 2, my = y0 + side / 2;
    const double half = std::min({mx - std::max(0.0, x0), std::min(256.0, x0 + side) - mx,
                                  my - std::max(0.0, y0), std::min(256.0, y0 + side) - my});
    ASSERT_GT(half, 40) << row;
    cairo_surface_t* s = art().frame("sprCharIcons", row - 1);
    ASSERT_NE(s, nullptr) << row;
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double covered = 0, total = 0, sumX = 0;
    for (int y = static_cast<int>(my - half); y < static_cast<int>(my + half); ++y) {
      for (int x = static_cast<int>(mx - half); x < static_cast<int>(mx + half); ++x) {
        const auto v = reinterpret_cast<const std::uint32_t*>(d + y * stride)[x];
        ++total;
        if ((v >> 24) >= 128) {
          ++covered;
          sumX += x;
        }
      }
    }
    EXPECT_GT(covered / total, 0.5) << "row " << row;
    EXPECT_NEAR(sumX / std::max(1.0, covered), mx, half * 0.15) << "row " << row;
  }
}

// A transformed form is its base in a stronger version: an aura behind it,
// bigger hair and more armour than its base.
TEST(CharacterArt, FormsOutgrowTheirBase) {
  const auto area = [](const char* image, int row) {
    cairo_surface_t* s = art().frame(image, row - 1);
    int n = 0;
    if (s) eachPixel(s, [&](int, int, int, int a) { n += a >= 32; });
    return n;
  };
  for (int form = 1; form <= 136; ++form) {
    const int base = tv::rules::baseOfForm(form);
    if (!base) continue;
    EXPECT_GT(area("sprBackGroundImages", form), 3 * area("sprBackGroundImages", base)) << form;
    const char* hair = tv::artgen::hasTintedHair(form) ? "sprBackHair" : "sprFullHair";
    EXPECT_GT(area(hair, form), 1.3 * area(hair, base)) << form;
    EXPECT_GT(area("sprFrontLeftovers", form), area("sprFrontLeftovers", base)) << form;
  }
}

}  // namespace
