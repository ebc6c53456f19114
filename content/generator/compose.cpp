#include "content/generator/compose.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "content/generator/characters.hpp"

namespace tv::artgen {

namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
constexpr Rgb kPlaceholder[6] = {{255, 19, 252}, {1, 231, 23}, {0, 52, 246},
                                 {246, 197, 0},  {240, 0, 0},  {255, 136, 19}};
enum Role { Main, Belly, Shell, Color, XColor, Eye, None };

std::array<Rgb, 7> parsePalette(const std::string& text) {
  std::array<Rgb, 7> out{};
  int k = 0;
  const char* p = text.c_str();
  while (*p && k < 7) {
    int r = 0, g = 0, b = 0, n = 0;
    if (std::sscanf(p, "%d,%d,%d%n", &r, &g, &b, &n) != 3) break;
    out[static_cast<std::size_t>(k++)] = {r, g, b};
    p += n;
    if (*p == '@') ++p;
  }
  return out;
}

struct Draw {
  cairo_t* cr;
  const ComposeInput& in;
  double px, py;
  std::array<Rgb, 6> colour;

  void layer(const char* image, int frame, Role role, double alpha, Place at,
             const Rgb* tint = nullptr) {
    cairo_surface_t* src = in.frame(image, frame);
    if (!src) return;
    Rgb c = tint ? *tint : role == None ? Rgb{255, 255, 255} : colour[role];
    cairo_surface_t* tinted = src;
    if (!(c == Rgb{255, 255, 255})) {
      const int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
      tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      double dsx = 1, dsy = 1;  // a finer frame keeps its frame units
      cairo_surface_get_device_scale(src, &dsx, &dsy);
      cairo_surface_set_device_scale(tinted, dsx, dsy);
      cairo_surface_flush(src);
      const unsigned char* s = cairo_image_surface_get_data(src);
      unsigned char* d = cairo_image_surface_get_data(tinted);
      const int ss = cairo_image_surface_get_stride(src),
                ds = cairo_image_surface_get_stride(tinted);
      for (int y = 0; y < h; ++y) {
        const auto* sr = reinterpret_cast<const std::uint32_t*>(s + y * ss);
        auto* dr = reinterpret_cast<std::uint32_t*>(d + y * ds);
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = sr[x];
          const std::uint32_t a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
          dr[x] = (a << 24) | ((r * static_cast<std::uint32_t>(c.r) / 255) << 16) |
                  ((g * static_cast<std::uint32_t>(c.g) / 255) << 8) |
                  (b * static_cast<std::uint32_t>(c.b) / 255);
        }
      }
      cairo_surface_mark_dirty(tinted);
    }
    cairo_save(cr);
    cairo_translate(cr, px + at.x, py + at.y);
    cairo_scale(cr, at.sx, at.sy);
    cairo_set_source_surface(cr, tinted, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    if (tinted != src) cairo_surface_destroy(tinted);
  }
};

}  // namespace

bool isTransformable(int row) {
  return formOf(row) != 0;
}

int transformedForm(int row, int level) {
  return level > 0 && formOf(row) && level >= formLevel(row) ? formOf(row) : row;
}

Place wingPlace(const RowBoxes& L, const RowBoxes& R, int left, int right) {
  double wss = L.wing[0], wsx = L.wing[1], wsy = L.wing[2];
  double wts = R.wing[0], wtx = R.wing[1], wty = R.wing[2];
  if (right == 32) {
    wts += 30;
    wtx -= 7;
    wty -= 7;
    wsx += 25;
    wsy += 15;
  }
  if (right == 84) {
    wts = R.head[0];
    wtx = R.head[1];
    wsx = L.hair[1];
    wsy = L.hair[2];
  }
  if (right == 69 || right == 90) {
    wss = L.hair[0];
    wsx = L.hair[1];
    wsy = L.hair[2];
    wts = R.hair[0];
    wtx = R.hair[1];
    wty = R.hair[2];
  }
  if (right == 90) {
    wss += 7;
    wsx -= 7;
    wsy -= 10;
  }
  if (left == 70) {
    wss += 30;
    wts += 30;
  }
  if (right == 107) {
    wtx += 2;
    wty += 2;
    wts -= 5;
  }
  const double s = wts / wss;
  return {wtx - wsx * s, wty - wsy * s, s, s};
}

void composeFusion(cairo_t* cr, const ComposeInput& in, double px, double py) {
  const int level = in.level;
  // Palette resolve on the picked rows.
  const RowBoxes L0 = in.boxes(in.left), R0 = in.boxes(in.right);
  const auto lp = parsePalette(L0.palette), rp = parsePalette(R0.palette);
  std::array<Rgb, 6> col{};
  for (int i = 0; i < 6; ++i) col[static_cast<std::size_t>(i)] = lp[static_cast<std::size_t>(i)];
  if (level >= 1) {
    col[Main] = {255, 255, 114};
    col[Eye] = {25, 255, 160};
  }
  for (int i : {Belly, Shell, Color, XColor})
    if (col[static_cast<std::size_t>(i)] == kPlaceholder[i])
      col[static_cast<std::size_t>(i)] = rp[static_cast<std::size_t>(i)];
  if (level == 0 && col[Main] == kPlaceholder[Main]) col[Main] = rp[Main];
  if (level == 0 && col[Main] == kPlaceholder[Main]) col[Main] = {24, 24, 24};
  if (level == 0 && col[Eye] == kPlaceholder[Eye]) col[Eye] = {12, 12, 12};

  // Form substitution and bald flags.
  const int left = transformedForm(in.left, level), right = transformedForm(in.right, level);
  const bool korvani = left != in.left;
  const bool bald1 = !hasTintedHair(left);
  const bool bald2 = isBaldListed(right);
  const RowBoxes L = in.boxes(left), R = in.boxes(right);

  // Hair placement.
  Place hair;
  hair.sx = hair.sy = static_cast<double>(R.head[0]) / L.hair[0];
  hair.x = R.head[1] - L.hair[1] * hair.sx;
  hair.y = R.head[2] - L.hair[2] * hair.sx;
  if (hair.sx != 0) {
    const double mapped = R.head[2] + L.hair[3] * hair.sx, bottom = R.head[2] + R.head[3];
    if (mapped > bottom) hair.y -= mapped - bottom;
  }
  auto map = [](double ss, double sx, double sy, double ts, double tx, double ty) {
    Place p;
    p.sx = p.sy = ts / ss;
    p.x = tx - sx * p.sx;
    p.y = ty - sy * p.sx;
    return p;
  };
  Place cape;
  cape.sx = static_cast<double>(R.cape[0]) / L.cape[0];
  cape.sy = static_cast<double>(R.cape[3]) / L.cape[3];
  cape.x = R.cape[1] - L.cape[1] * cape.sx;
  cape.y = R.cape[2] - L.cape[2] * cape.sy;
  double ts = R.tail[0], tx = R.tail[1], ty = R.tail[2];
  if (right == 70) {
    tx += 4;
    ty += 4;
    ts -= 15;
  }
  const Place tail = map(L.tail[0], L.tail[1], L.tail[2], ts, tx, ty);
  const Place wing = wingPlace(L, R, left, right);
  double fsx = L.facial[0], fsy = L.facial[1], ftx = R.facial[0], fty = R.facial[1];
  if (right == 53) {
    fty -= 1;
    ftx += 2;
  }
  if (right == 41) {
    fty -= 2;
    ftx -= 1;
  }
  if (left == 50 && right == 41) {
    fsy += 5;
    fsx -= 2;
  }
  Place facial;
  facial.sx = facial.sy = hair.sx;
  facial.x = ftx - fsx * hair.sx;
  facial.y = fty - fsy * hair.sx;

  Draw d{cr, in, px, py, col};
  const int lf = left - 1, rf = right - 1;
  const Place at;
  const Rgb gold{192, 124, 0};
  d.layer("sprBackGroundImages", rf, None, 1, at);
  d.layer("sprWings", lf, None, 1, wing);
  d.layer("sprTails", lf, None, 1, tail);
  d.layer("sprCapes", lf, None, 1, cape);
  const std::pair<const char*, Role> back[] = {{"sprBackClothesR", XColor},
                                               {"sprBackClothesY", Color},
                                               {"sprBackClothesB", Shell},
                                               {"sprBackSkin", Belly}};
  for (const auto& [n, r] : back) d.layer(n, rf, r, 1, at);
  d.layer("sprBackShadow", rf, None, 1, at);
  d.layer("sprBackLeftovers", rf, None, 1, at);
  for (const auto& [n, r] : back) d.layer(n, rf, r, 0.3, at);
  // Table A.
  const Role hairRole = bald1 ? None : Main;
  if (level == 0 || (level == 1 && !bald1)) {
    d.layer("sprBackHair", lf, hairRole, 1, hair);
    d.layer("sprBackHairShadow", lf, None, 1, hair);
    d.layer("sprBackHair", lf, hairRole, 0.3, hair);
    if (level == 0) d.layer("sprHairToppers", lf, None, 1, hair);
    if (level == 1 && !korvani) d.layer("sprZerv1BackHair", lf, None, 1, hair);
  } else {
    const char* names[] = {"", "sprZerv1BackHair", "sprZerv2BackHair", "sprZerv3BackHair"};
    d.layer(names[level], lf, None, 1, hair);
  }
  const std::pair<const char*, Role> clothes[] = {
      {"sprClothesR", XColor}, {"sprClothesY", Color}, {"sprClothesB", Shell}};
  for (const auto& [n, r] : clothes) d.layer(n, rf, r, 1, at);
  d.layer("sprShadow", rf, None, 1, at);
  // Table B.
  if (bald1) {
    const bool l3 = level == 3;
    d.layer(l3 ? "sprZerv3BaldSkin" : "sprSkin", rf, Belly, 1, at);
    d.layer("sprBaldHair", rf, Main, 1, at);
    d.layer(l3 ? "sprZerv3BaldShadow" : "sprSkinShadow", rf, None, 1, at);
    d.layer(l3 ? "sprZerv3BaldSkin" : "sprSkin", rf, Belly, 0.3, at);
    d.layer("sprBaldHair", rf, Main, 0.3, at);
  } else if (level <= 1) {
    d.layer("sprFringeSkin", rf, Belly, 1, at);
    d.layer("sprFringeHair", rf, Main, 1, at);
    d.layer("sprFringeSkinShadow", rf, None, 1, at);
    d.layer("sprFringeSkin", rf, Belly, 0.3, at);
    if (level == 1) d.layer("sprFringeHair", rf, None, 0.4, at, &gold);
  } else {
    const bool l3 = level == 3;
    d.layer(l3 ? "sprZerv3FringeSkin" : "sprZerv2FringeSkin", rf, Belly, 1, at);
    d.layer(l3 ? "sprZerv3FringeHair" : "sprZerv2FringeHair", rf, Main, 1, at);
    d.layer(l3 ? "sprZerv3FringeShadow" : "sprZerv2FringeShadow", rf, None, 1, at);
    d.layer(l3 ? "sprZerv3FringeSkin" : "sprZerv2FringeSkin", rf, Belly, 0.3, at);
    d.layer(l3 ? "sprZerv3FringeHair" : "sprZerv2FringeHair", rf, None, 0.4, at, &gold);
  }
  d.layer("sprLeftovers", rf, None, 1, at);
  d.layer("sprEyes", rf, Eye, 1, at);
  for (const auto& [n, r] : clothes) d.layer(n, rf, r, 0.3, at);
  if (left == 18) d.layer("sprCat", rf, None, 1, at);
  if (left == 2 || left == 49 || left == 51 || left == 52 || left == 77)
    d.layer("sprSunglasses", rf, None, 1, at);
  if (left == 90) d.layer("sprOsselHalo", rf, None, 1, wing);
  // Table C.
  if (bald1 || bald2) {
    if (level == 0) {
      d.layer("sprFullHair", lf, hairRole, 1, hair);
      d.layer("sprFullHairShadow", lf, None, 1, hair);
      d.layer("sprFullHair", lf, hairRole, 0.3, hair);
      d.layer("sprHairToppers", lf, None, 1, hair);
    } else {
      const char* names[] = {"", "sprZerv1FullHair", "sprZerv2FullHair", "sprZerv3FullHair"};
      d.layer(names[level], lf, None, 1, hair);
    }
  }
  // Table D.
  if (level <= 1) {
    d.layer("sprFacialHair", lf, Main, 1, facial);
    d.layer("sprFacialHairShadow", lf, None, 1, facial);
  } else {
    d.layer(level == 2 ? "sprZerv2FacialHair" : "sprZerv3FacialHair", lf, None, 1, facial);
  }
  if (right == 69) d.layer("sprGrampaMask", 0, None, 1, at);
  const std::pair<const char*, Role> front[] = {{"sprFrontClothesR", XColor},
                                                {"sprFrontClothesY", Color},
                                                {"sprFrontClothesB", Shell},
                                                {"sprFrontSkin", Belly},
                                                {"sprFrontHair", Main}};
  for (const auto& [n, r] : front) d.layer(n, rf, r, 1, at);
  d.layer("sprFrontShadow", rf, None, 1, at);
  d.layer("sprFrontLeftovers", rf, None, 1, at);
  for (const auto& [n, r] : front) d.layer(n, rf, r, 0.3, at);
}

}  // namespace tv::artgen
