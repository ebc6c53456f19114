// Art jobs for the per-character layer images, the accessories and the
// list-tab icon sheet.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/generator/art_writer.hpp"
#include "content/generator/character_parts.hpp"
#include "content/generator/characters.hpp"
#include "content/generator/compose.hpp"

namespace tv::artgen {

namespace {

bool writeLayer(const std::filesystem::path& artDir, Layer layer) {
  ArtImage image(layerName(layer), kRows, kFrame, kFrame);
  for (int row = 1; row <= kRows; ++row) {
    if (isDrawable(row)) drawLayer(image.frame(row - 1), layer, row);
  }
  return image.write(artDir);
}

// The boxes and palette of a row, straight from the geometry.
RowBoxes boxesOf(int row) {
  const Figure f = figureFor(row);
  const Box hair = hairBox(f), head = headBox(f), tail = tailBox(f), wing = wingBox(f),
            cape = capeBox(f);
  const Point fo = facialOrigin(f);
  char palette[160];
  paletteText(isOffered(row) ? row : (baseOfForm(row) ? baseOfForm(row) : row), palette,
              sizeof palette);
  return {{hair.w, hair.x, hair.y, hair.h},
          {head.w, head.x, head.y, head.h},
          {tail.w, tail.x, tail.y},
          {wing.w, wing.x, wing.y},
          {static_cast<int>(fo.x), static_cast<int>(fo.y)},
          {cape.w, cape.x, cape.y, cape.h},
          palette};
}

// Renders a character's frames of every layer it needs on its own.
class OwnLayers {
 public:
  explicit OwnLayers(int row) : row_(row) {}
  ~OwnLayers() {
    for (auto& [name, s] : cache_)
      if (s) cairo_surface_destroy(s);
  }
  OwnLayers(const OwnLayers&) = delete;
  OwnLayers& operator=(const OwnLayers&) = delete;

  cairo_surface_t* frame(const std::string& image, int frame) {
    if (frame != row_ - 1) return nullptr;
    auto it = cache_.find(image);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = nullptr;
    if (image == "sprCat") {
      s = make([&](cairo_t* cr) { drawCat(cr, row_); });
    } else if (image == "sprSunglasses") {
      s = make([&](cairo_t* cr) { drawSunglasses(cr, row_); });
    } else if (image == "sprOsselHalo") {
      s = make([&](cairo_t* cr) { drawHalo(cr, row_); });
    } else {
      for (int i = 0; i < static_cast<int>(Layer::Count); ++i) {
        const auto layer = static_cast<Layer>(i);
        if (image == layerName(layer)) s = make([&](cairo_t* cr) { drawLayer(cr, layer, row_); });
      }
    }
    cache_[image] = s;
    return s;
  }

 private:
  template <typename F>
  static cairo_surface_t* make(F&& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrame, kFrame);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
  }
  int row_;
  std::map<std::string, cairo_surface_t*> cache_;
};

}  // namespace

void drawIcon(cairo_t* cr, int row) {
  if (!isDrawable(row)) return;
  OwnLayers own(row);
  ComposeInput in;
  in.left = in.right = row;
  in.boxes = boxesOf;
  in.frame = [&](const std::string& image, int frame) { return own.frame(image, frame); };
  composeFusion(cr, in, 0, 0);
}

#define TV_LAYER_JOB(name)                  \
  TV_ART_JOB(characterLayer##name) {        \
    return writeLayer(artDir, Layer::name); \
  }

TV_LAYER_JOB(BackGroundImages)
TV_LAYER_JOB(Wings)
TV_LAYER_JOB(Tails)
TV_LAYER_JOB(Capes)
TV_LAYER_JOB(BackClothesR)
TV_LAYER_JOB(BackClothesY)
TV_LAYER_JOB(BackClothesB)
TV_LAYER_JOB(BackSkin)
TV_LAYER_JOB(BackShadow)
TV_LAYER_JOB(BackLeftovers)
TV_LAYER_JOB(BackHair)
TV_LAYER_JOB(BackHairShadow)
TV_LAYER_JOB(HairToppers)
TV_LAYER_JOB(Zerv1BackHair)
TV_LAYER_JOB(Zerv2BackHair)
TV_LAYER_JOB(Zerv3BackHair)
TV_LAYER_JOB(ClothesR)
TV_LAYER_JOB(ClothesY)
TV_LAYER_JOB(ClothesB)
TV_LAYER_JOB(Shadow)
TV_LAYER_JOB(Skin)
TV_LAYER_JOB(BaldHair)
TV_LAYER_JOB(SkinShadow)
TV_LAYER_JOB(Zerv3BaldSkin)
TV_LAYER_JOB(Zerv3BaldShadow)
TV_LAYER_JOB(FringeSkin)
TV_LAYER_JOB(FringeHair)
TV_LAYER_JOB(FringeSkinShadow)
TV_LAYER_JOB(Zerv2FringeSkin)
TV_LAYER_JOB(Zerv2FringeHair)
TV_LAYER_JOB(Zerv2FringeShadow)
TV_LAYER_JOB(Zerv3FringeSkin)
TV_LAYER_JOB(Zerv3FringeHair)
TV_LAYER_JOB(Zerv3FringeShadow)
TV_LAYER_JOB(Leftovers)
TV_LAYER_JOB(Eyes)
TV_LAYER_JOB(FullHair)
TV_LAYER_JOB(FullHairShadow)
TV_LAYER_JOB(Zerv1FullHair)
TV_LAYER_JOB(Zerv2FullHair)
TV_LAYER_JOB(Zerv3FullHair)
TV_LAYER_JOB(FacialHair)
TV_LAYER_JOB(FacialHairShadow)
TV_LAYER_JOB(Zerv2FacialHair)
TV_LAYER_JOB(Zerv3FacialHair)
TV_LAYER_JOB(FrontClothesR)
TV_LAYER_JOB(FrontClothesY)
TV_LAYER_JOB(FrontClothesB)
TV_LAYER_JOB(FrontSkin)
TV_LAYER_JOB(FrontHair)
TV_LAYER_JOB(FrontShadow)
TV_LAYER_JOB(FrontLeftovers)

TV_ART_JOB(characterAccessories) {
  ArtImage cat("sprCat", kRows, kFrame, kFrame), glasses("sprSunglasses", kRows, kFrame, kFrame),
      halo("sprOsselHalo", kRows, kFrame, kFrame), mask("sprGrampaMask", 1, kFrame, kFrame);
  for (int row = 1; row <= kRows; ++row) {
    if (!isDrawable(row)) continue;
    drawCat(cat.frame(row - 1), row);
    drawSunglasses(glasses.frame(row - 1), row);
    drawHalo(halo.frame(row - 1), row);
  }
  drawGrampaMask(mask.frame(0));
  return cat.write(artDir) && glasses.write(artDir) && halo.write(artDir) && mask.write(artDir);
}

TV_ART_JOB(characterIcons) {
  ArtImage icons("sprCharIcons", kRows, kFrame, kFrame);
  for (int row = 1; row <= kRows; ++row) icons.frame(row - 1);  // surfaces made up front
  // Each icon composes every layer of its character; rows are spread over threads.
  std::vector<std::thread> threads;
  const int n = 6;
  for (int t = 0; t < n; ++t) {
    threads.emplace_back([&icons, t] {
      for (int row = 1 + t; row <= kRows; row += n) drawIcon(icons.frame(row - 1), row);
    });
  }
  for (auto& th : threads) th.join();
  return icons.write(artDir);
}

}  // namespace tv::artgen
