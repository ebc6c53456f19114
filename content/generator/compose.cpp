/*
 * Builds a fused picture by painting tinted layer frames onto a cairo context at places computed
 * from two rows' boxes. composeFusion resolves colours, substitutes the rows, has the rules place
 * the parts, then hands each layer that has a frame to drawLayer. The rules read box values
 * through a row-and-column callback backed by boxCell, which wingPlace uses in the same way for
 * the wing alone.
 */
#include "content/generator/compose.hpp"

#include <cstdint>

#include "content/generator/characters.hpp"
#include "core/rules/drawing_order.hpp"

namespace tv::artgen {

namespace {

// A copy of `src` with every channel multiplied by the tint; null for white.
cairo_surface_t* tinted(cairo_surface_t* src, Colour tint) {
  // Null tells drawLayer to paint the source itself; a non-null result is a new surface that the
  // caller must destroy.
  if (tint == kWhite) return nullptr;
  const auto tr = static_cast<std::uint32_t>(colourRed(tint));
  const auto tg = static_cast<std::uint32_t>(colourGreen(tint));
  const auto tb = static_cast<std::uint32_t>(colourBlue(tint));
  const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  double dsx = 1, dsy = 1;  // a finer frame keeps its frame units
  cairo_surface_get_device_scale(src, &dsx, &dsy);
  // Width and height above are in pixels, so without this a 512-pixel frame at scale 2 would paint
  // 512 units wide instead of 256.
  cairo_surface_set_device_scale(out, dsx, dsy);
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(src);
  const unsigned char* s = cairo_image_surface_get_data(src);
  unsigned char* d = cairo_image_surface_get_data(out);
  const int ss = cairo_image_surface_get_stride(src), ds = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y) {
    const auto* sr = reinterpret_cast<const std::uint32_t*>(s + y * ss);
    auto* dr = reinterpret_cast<std::uint32_t*>(d + y * ds);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t v = sr[x];
      const std::uint32_t a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      // Pixels are premultiplied, so alpha stays as it is and the scaled channels cannot exceed
      // it: 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
      dr[x] = (a << 24) | ((r * tr / 255) << 16) | ((g * tg / 255) << 8) | (b * tb / 255);
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

void drawLayer(cairo_t* cr, cairo_surface_t* src, Colour tint, double alpha,
               const rules::PartPlace& at, double px, double py) {
  // A zero scale would also put the cairo context into an error state, and later layers would be
  // lost.
  if (at.xscale == 0 || at.yscale == 0) return;  // a part of size 0 draws nothing
  cairo_surface_t* copy = tinted(src, tint);
  cairo_save(cr);
  // Translating before scaling keeps the offset in unscaled units.
  cairo_translate(cr, px + at.x, py + at.y);
  cairo_scale(cr, at.xscale, at.yscale);
  cairo_set_source_surface(cr, copy ? copy : src, 0, 0);
  // The filter belongs to the current source pattern, so it is set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  if (copy) cairo_surface_destroy(copy);
}

rules::Palette palette(const RowBoxes& boxes) {
  bool malformed = false;
  return rules::parsePalette(boxes.palette, malformed);
}

}  // namespace

double boxCell(const RowBoxes& b, int column) {
  using namespace rules::vrncol;
  const struct {
    int first;
    const int* values;
    int count;
  } groups[] = {{kHair, b.hair, 4}, {kHead, b.head, 4},     {kTail, b.tail, 3},
                {kWing, b.wing, 3}, {kFacial, b.facial, 2}, {kCape, b.cape, 4}};
  for (const auto& g : groups) {
    // For example, kTail + 2 reads tail[2], the top y.
    if (column >= g.first && column < g.first + g.count) return g.values[column - g.first];
  }
  return 0;
}

rules::PartPlace wingPlace(int left, int right) {
  const RowBoxes l = figureBoxes(left), r = figureBoxes(right);
  const rules::RosterCells cells = [&](int row, int column) {
    return boxCell(row == left ? l : r, column);
  };
  return rules::placeOthers(cells, left, right, rules::hairInputs(cells, left, right), {}).wing;
}

void composeFusion(cairo_t* cr, const ComposeInput& in, double px, double py) {
  // Palettes come from the requested rows, while the boxes below come from the substituted ones.
  const rules::RoleColours colours = rules::resolveColours(
      palette(in.boxes(in.left)), palette(in.boxes(in.right)), in.level, rules::kLevel1Main);

  const rules::FormPair rows = rules::substituteForms(in.left, in.right, in.level);
  const RowBoxes l = in.boxes(rows.left), r = in.boxes(rows.right);
  const rules::RosterCells cells = [&](int row, int column) {
    return boxCell(row == rows.left ? l : r, column);
  };
  const rules::HairInputs hair = rules::hairInputs(cells, rows.left, rows.right);
  const rules::OtherPlaces others = rules::placeOthers(cells, rows.left, rows.right, hair, {});

  rules::DrawnPair pair;
  pair.left = rows.left;
  pair.right = rows.right;
  pair.level = in.level;
  pair.bald = rules::baldFlags(rows.left, rows.right);
  pair.korvani = rows.korvani;
  pair.hair = rules::placeHair(hair, rows.left, rows.right, {});
  pair.tail = others.tail;
  pair.wing = others.wing;
  pair.cape = others.cape;
  pair.facial = others.facial;
  rules::eachLayer(rules::drawOrder(), pair, [&](const rules::PlacedLayer& layer) {
    // The surface is only borrowed here and is not destroyed after drawing.
    cairo_surface_t* src = in.frame(layer.image, layer.frame);
    if (!src) return;
    drawLayer(cr, src, rules::tintColour(layer.tint, colours), layer.alpha, layer.at, px, py);
  });
}

}  // namespace tv::artgen
