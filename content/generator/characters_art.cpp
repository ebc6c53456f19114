// Art jobs for the per-character layer images, the accessories and the
// list-tab icon sheet.
#include <algorithm>
#include <cmath>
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

// Portrait framing of the icons. The head's half-height: a share of the crop's
// side or of the half side of the square the frame shows around the crop's
// centre, whichever is larger, and at most a share of the half width shown
// there. The lift of the head centre above the crop's centre, against that
// half side, and the room kept below the chin for the shoulders, in head
// half-heights.
constexpr double kIconHead = 0.175;
constexpr double kIconHeadSquare = 0.7;
constexpr double kIconHeadMost = 0.62;
constexpr double kIconLift = 0.22;
constexpr double kIconShoulders = 0.4;
constexpr double kIconFade = 22;  // width of the fade at the frame's edges

// A transparent frame drawn `zoom` times finer, in frame units.
cairo_surface_t* zoomedSurface(double zoom) {
  const int size = static_cast<int>(std::ceil(kFrame * zoom));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_surface_set_device_scale(s, zoom, zoom);
  return s;
}

// Renders a character's frames of every layer it needs on its own, `zoom`
// times finer than the frame (the surfaces keep frame units).
class OwnLayers {
 public:
  OwnLayers(int row, double zoom) : row_(row), zoom_(zoom) {}
  ~OwnLayers() {
    for (auto& [name, s] : cache_)
      if (s) cairo_surface_destroy(s);
  }
  OwnLayers(const OwnLayers&) = delete;
  OwnLayers& operator=(const OwnLayers&) = delete;

  cairo_surface_t* frame(const std::string& image, int frame) {
    const bool mask = image == "sprGrampaMask";
    if (frame != (mask ? 0 : row_ - 1)) return nullptr;
    auto it = cache_.find(image);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = nullptr;
    if (mask) {
      s = make([&](cairo_t* cr) { drawGrampaMask(cr); });
    } else if (image == "sprCat") {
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
  cairo_surface_t* make(F&& draw) const {
    cairo_surface_t* s = zoomedSurface(zoom_);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
  }
  int row_;
  double zoom_;
  std::map<std::string, cairo_surface_t*> cache_;
};

// Where a row's icon portrait goes: the picker shows the square of five hair
// widths around the hair box (two left of it, one above), clipped to the frame.
struct Portrait {
  double zoom;    // of the figure
  double cx, cy;  // frame point the head centre lands on
};

Portrait portraitOf(int row) {
  const Figure f = figureFor(row);
  const Box hair = hairBox(f);
  const double w = hair.w, side = 5 * w;
  const double x0 = hair.x - 2 * w, y0 = hair.y - w, frame = kFrame;
  const double vx0 = std::max(0.0, x0), vx1 = std::min(frame, x0 + side);
  const double vy0 = std::max(0.0, y0), vy1 = std::min(frame, y0 + side);
  const double mx = x0 + side / 2, my = y0 + side / 2;
  // The largest square around the crop centre that the frame still shows.
  const double half = std::max(16.0, std::min({mx - vx0, vx1 - mx, my - vy0, vy1 - my}));
  // The head keeps much the same size on the picker, a little above the
  // centre; it rises where the chin and shoulders would leave the frame.
  const double r = std::min(std::max(side * kIconHead, half * kIconHeadSquare),
                            std::min(mx - vx0, vx1 - mx) * kIconHeadMost);
  const double cy = std::min(my - half * kIconLift, vy1 - r * (1 + kIconShoulders));
  return {r / f.headRy, mx, cy};
}

}  // namespace

// The list-tab icon: a head-and-shoulders portrait of the character in its own
// colours, zoomed into the part of the icon crop that lies in the frame.
void drawIcon(cairo_t* cr, int row) {
  if (!isDrawable(row)) return;
  const Portrait p = portraitOf(row);
  OwnLayers own(row, p.zoom);
  cairo_surface_t* figure = zoomedSurface(p.zoom);
  cairo_t* fc = cairo_create(figure);
  ComposeInput in;
  in.left = in.right = row;
  in.boxes = figureBoxes;
  in.frame = [&](const std::string& image, int frame) { return own.frame(image, frame); };
  composeFusion(fc, in, 0, 0);
  cairo_destroy(fc);
  cairo_surface_flush(figure);
  // Pasted pixel for pixel, the head centre on the portrait point.
  cairo_surface_set_device_scale(figure, 1, 1);
  const Figure f = figureFor(row);
  cairo_push_group(cr);
  cairo_set_source_surface(cr, figure, std::round(p.cx - f.headCx * p.zoom),
                           std::round(p.cy - f.headCy * p.zoom));
  cairo_paint(cr);
  // The bust fades out towards the frame's sides and bottom, where the crop
  // cuts it.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  const double edges[][4] = {
      {0, kFrame, 0, kFrame - kIconFade}, {0, 0, kIconFade, 0}, {kFrame, 0, kFrame - kIconFade, 0}};
  for (const auto& e : edges) {
    cairo_pattern_t* ramp = cairo_pattern_create_linear(e[0], e[1], e[2], e[3]);
    cairo_pattern_add_color_stop_rgba(ramp, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(ramp, 1, 0, 0, 0, 1);
    cairo_set_source(cr, ramp);
    cairo_paint(cr);
    cairo_pattern_destroy(ramp);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_surface_destroy(figure);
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
