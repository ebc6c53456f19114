// The older-numbering creatures are painted pixel by pixel from one map of
// areas, so that the template and the real art agree exactly and the
// template has no blended edges: every shaded area is at least 3 pixels
// across and holds points whose two coordinates are even.
#include "content/generator/tool_art.hpp"

#include <cairo.h>

#include <array>
#include <build_settings.hpp>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/generator/art_writer.hpp"
#include "content/tool_tables.hpp"

namespace tv::artgen {

namespace {

using content::isDrawn;
using content::kOlderEntries;
constexpr int kSide = content::kOlderFrame;

struct Rgb8 {
  int r, g, b;
};

// The 22 key colours in the order of the palette text.
constexpr std::array<Rgb8, 22> kKeys{{
    {255, 19, 252}, {254, 167, 255}, {164, 0, 166}, {254, 209, 255}, {123, 0, 124}, {77, 0, 78},
    {1, 231, 23},   {160, 252, 70},  {17, 160, 6},  {34, 73, 11},    {0, 52, 246},  {112, 141, 248},
    {7, 14, 149},   {11, 14, 77},    {246, 197, 0}, {248, 221, 112}, {148, 143, 8}, {76, 74, 12},
    {240, 0, 0},    {247, 125, 125}, {146, 14, 8},  {71, 11, 11},
}};
enum Area : int {
  kNone = -1,
  kInk = -2,
  kEyeLight = -3,
  // 0..21: the shades
  aMain = 0,
  aMainL,
  aMainD,
  aMainL2,
  aMainD2,
  aMainD3,
  aBelly,
  aBellyL,
  aBellyD,
  aBellyD2,
  aShell,
  aShellL,
  aShellD,
  aShellD2,
  aColor,
  aColorL,
  aColorD,
  aColorD2,
  aXcolor,
  aXcolorL,
  aXcolorD,
  aXcolorD2,
};
constexpr Rgb8 kInkColour{26, 22, 38};
constexpr Rgb8 kEyeLightColour{250, 250, 246};

int sectionOf(int entry) {
  using namespace settings;
  if (entry <= kOlderSection1End) return 1;
  if (entry <= kOlderSection2End) return 2;
  if (entry <= kOlderSection3End) return 3;
  if (entry <= kToolSection4End) return 4;
  return 5;
}
int sectionStart(int k) {
  using namespace settings;
  const int ends[] = {0, kOlderSection1End, kOlderSection2End, kOlderSection3End, kToolSection4End};
  return ends[k - 1];
}
int sectionEnd(int k) {
  using namespace settings;
  const int ends[] = {kOlderSection1End, kOlderSection2End, kOlderSection3End, kToolSection4End,
                      kOlderEntries};
  return ends[k - 1];
}

// The shape of one entry.
struct Creature {
  double headX, headY, headR;  // the face circle
  double bodyRx, bodyRy;
  double earTilt;
};
Creature creatureOf(int entry) {
  Creature c;
  c.headX = 48 + (entry * 5 % 7) - 3;  // 45..51: column 48 always crosses
  c.headY = 34 + entry % 3;
  c.headR = 13 + (entry * 3 % 6);  // 13..18: row 40 always crosses
  c.bodyRx = 26 + entry % 4;
  c.bodyRy = 20 + entry * 7 % 4;
  c.earTilt = (entry % 2) ? 1.0 : -1.0;
  return c;
}

bool inEllipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return dx * dx + dy * dy <= 1.0;
}
double ellipseDistance(double x, double y, double cx, double cy, double rx, double ry) {
  const double dx = (x - cx) / rx, dy = (y - cy) / ry;
  return std::sqrt(dx * dx + dy * dy);
}

bool inFace(const Creature& c, int x, int y) {
  return inEllipse(x + 0.5, y + 0.5, c.headX, c.headY, c.headR, c.headR);
}

// The area under a pixel centre, before the outline.
int rawArea(const Creature& c, int px, int py) {
  const double x = px + 0.5, y = py + 0.5;
  if (inFace(c, px, py)) {
    // Eyes and a mouth in ink; the rest of the face in main's shades.
    for (double side : {-1.0, 1.0}) {
      const double ex = c.headX + side * c.headR * 0.4, ey = c.headY + 1;
      if (inEllipse(x, y, ex - 0.8, ey - 1, 1.2, 1.2)) return kEyeLight;
      if (inEllipse(x, y, ex, ey, 2.6, 3.0)) return kInk;
    }
    if (std::abs(y - (c.headY + c.headR * 0.55)) < 1.0 && std::abs(x - c.headX) < c.headR * 0.3)
      return kInk;
    if (y < c.headY - c.headR * 0.45) return aMainL;
    return aMain;
  }
  // Ears, behind the head: four bands from the tip.
  for (double side : {-1.0, 1.0}) {
    const double ex = c.headX + side * c.headR * 0.72 + side * c.earTilt, ey = c.headY - c.headR;
    if (inEllipse(x, y, ex, ey, 5.5, 9)) {
      const double t = (y - (ey - 9)) / 18;  // 0 at the tip
      if (t < 0.25) return aColorD2;
      if (t < 0.5) return aColorD;
      if (t < 0.75) return aColor;
      return aColorL;
    }
  }
  // Feet.
  const double bodyX = 50, bodyY = 66;
  for (double fx : {bodyX - 13, bodyX + 9}) {
    if (x >= fx && x < fx + 9 && y >= bodyY + c.bodyRy - 4 && y < bodyY + c.bodyRy + 5)
      return aMainD3;
  }
  // Belly, over the body.
  if (inEllipse(x, y, bodyX - 2, bodyY + 4, 12, 12)) {
    const double t = (y - (bodyY - 8)) / 24;
    if (t < 0.25) return aBellyL;
    if (t < 0.55) return aBelly;
    if (t < 0.8) return aBellyD;
    return aBellyD2;
  }
  // Shell on the back.
  if (inEllipse(x, y, bodyX + c.bodyRx - 9, bodyY - 3, 10, 14) &&
      inEllipse(x, y, bodyX, bodyY, c.bodyRx, c.bodyRy)) {
    const double d = ellipseDistance(x, y, bodyX + c.bodyRx - 9, bodyY - 3, 10, 14);
    if (d < 0.38) return aShellL;
    if (d < 0.62) return aShell;
    if (d < 0.85) return aShellD;
    return aShellD2;
  }
  if (inEllipse(x, y, bodyX, bodyY, c.bodyRx, c.bodyRy)) {
    if (inEllipse(x, y, bodyX - c.bodyRx * 0.5, bodyY - c.bodyRy * 0.45, 3.5, 3.5)) return aMainL2;
    const double t = (y - (bodyY - c.bodyRy)) / (2 * c.bodyRy);
    if (t < 0.22) return aMainL;
    if (t > 0.86) return aMainD2;
    if (t > 0.7) return aMainD;
    return aMain;
  }
  // Tail on the left: four bands from the body outwards.
  if (inEllipse(x, y, 15, bodyY - 4, 12, 7)) {
    if (x > 21) return aXcolorL;
    if (x > 15) return aXcolor;
    if (x > 9) return aXcolorD;
    return aXcolorD2;
  }
  return kNone;
}

// The map of one entry with its outline: a drawn pixel next to an empty one
// becomes ink.
std::vector<int> areaMap(int entry) {
  const Creature c = creatureOf(entry);
  std::vector<int> raw(kSide * kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) raw[y * kSide + x] = rawArea(c, x, y);
  std::vector<int> out = raw;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (raw[y * kSide + x] == kNone) continue;
      const int n[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& p : n) {
        if (p[0] < 0 || p[1] < 0 || p[0] >= kSide || p[1] >= kSide ||
            raw[p[1] * kSide + p[0]] == kNone) {
          out[y * kSide + x] = kInk;
          break;
        }
      }
    }
  }
  return out;
}

int clampChannel(double v) {
  return std::max(0, std::min(255, static_cast<int>(std::lround(v))));
}
Rgb8 mixTo(Rgb8 c, int target, double f) {
  return {clampChannel(c.r + (target - c.r) * f), clampChannel(c.g + (target - c.g) * f),
          clampChannel(c.b + (target - c.b) * f)};
}
Rgb8 hsv(double h, double s, double v) {
  const double hh = std::fmod(h, 256.0) / 256.0 * 6.0, ss = s / 255.0, vv = v / 255.0;
  const int i = static_cast<int>(hh) % 6;
  const double f = hh - std::floor(hh), p = vv * (1 - ss), q = vv * (1 - ss * f),
               t = vv * (1 - ss * (1 - f));
  double r = 0, g = 0, b = 0;
  switch (i) {
    case 0:
      r = vv, g = t, b = p;
      break;
    case 1:
      r = q, g = vv, b = p;
      break;
    case 2:
      r = p, g = vv, b = t;
      break;
    case 3:
      r = p, g = q, b = vv;
      break;
    case 4:
      r = t, g = p, b = vv;
      break;
    default:
      r = vv, g = p, b = q;
      break;
  }
  return {clampChannel(r * 255), clampChannel(g * 255), clampChannel(b * 255)};
}
bool isKey(Rgb8 c) {
  for (const Rgb8& k : kKeys)
    if (k.r == c.r && k.g == c.g && k.b == c.b) return true;
  return false;
}

// The real shades of an entry: a hue per role, lighter and darker steps.
std::array<Rgb8, 22> shadesOf(int entry) {
  std::array<Rgb8, 22> s{};
  const double hue = entry * 41 % 256;
  const double roleHue[5] = {hue, hue + 40, hue + 100, hue + 150, hue + 210};
  const int firsts[5] = {aMain, aBelly, aShell, aColor, aXcolor};
  for (int r = 0; r < 5; ++r) {
    const Rgb8 base = hsv(roleHue[r], 120 + entry * 13 % 80, 200 - r * 6);
    const int f = firsts[r];
    s[f] = base;
    s[f + 1] = mixTo(base, 255, 0.35);
    s[f + 2] = mixTo(base, 0, 0.3);
    s[f + 3] = r == 0 ? mixTo(base, 255, 0.6) : mixTo(base, 0, 0.55);
    if (r == 0) {
      s[aMainD2] = mixTo(base, 0, 0.55);
      s[aMainD3] = mixTo(base, 0, 0.75);
    }
  }
  for (Rgb8& c : s)
    while (isKey(c)) c.r = (c.r + 1) % 256;
  return s;
}

std::uint32_t argb(Rgb8 c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(c.r) << 16) |
         (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
}

// Writes one frame pixel by pixel: `colourAt` gives the colour of an area or
// false for transparent.
template <class F>
void paintFrame(ArtImage& image, int frame, const std::vector<int>& areas, int dx, int dy,
                F colourAt) {
  image.frame(frame);
  cairo_surface_t* s = image.surface(frame);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      Rgb8 c{};
      if (!colourAt(x, y, areas[y * kSide + x], c)) continue;
      const int tx = x + dx, ty = y + dy;
      if (tx < 0 || ty < 0 || tx >= image.width() || ty >= image.height()) continue;
      auto* px = reinterpret_cast<std::uint32_t*>(data + ty * stride) + tx;
      *px = argb(c);
    }
  }
  cairo_surface_mark_dirty(s);
}

Rgb8 fixedColour(int area) {
  return area == kInk ? kInkColour : kEyeLightColour;
}

bool writeSection(const std::filesystem::path& artDir, int k) {
  const int first = sectionStart(k) + 1, last = sectionEnd(k);
  const int frames = last - first + 1;
  const std::string base = "sprGen" + std::to_string(k);
  ArtImage real(base, frames, kSide, kSide), templ(base + "P", frames, kSide, kSide),
      head(base + "H", frames, kSide, kSide), noFace(base + "NF", frames, kSide, kSide),
      face(base + "F", frames, kSide, kSide);
  ArtImage menu("sprMenuImgGEN" + std::to_string(k), frames, kSide, kSide);
  for (int entry = first; entry <= last; ++entry) {
    if (!isDrawn(entry)) continue;
    const int f = entry - first;
    const auto areas = areaMap(entry);
    const auto shades = shadesOf(entry);
    const Creature c = creatureOf(entry);
    auto realColour = [&](int, int, int a, Rgb8& out) {
      if (a == kNone) return false;
      out = a >= 0 ? shades[a] : fixedColour(a);
      return true;
    };
    auto keyColour = [&](int, int, int a, Rgb8& out) {
      if (a == kNone) return false;
      out = a >= 0 ? kKeys[a] : fixedColour(a);
      return true;
    };
    paintFrame(real, f, areas, 0, 0, realColour);
    paintFrame(templ, f, areas, 0, 0, keyColour);
    paintFrame(head, f, areas, 0, 0, [&](int x, int y, int a, Rgb8& out) {
      const bool ear = a >= aColor && a <= aColorD2;
      if (!inFace(c, x, y) && !ear && !(a == kInk && y < c.headY + c.headR)) return false;
      return realColour(x, y, a, out);
    });
    paintFrame(noFace, f, areas, 0, 0, [&](int x, int y, int a, Rgb8& out) {
      if (inFace(c, x, y)) return false;
      return keyColour(x, y, a, out);
    });
    paintFrame(face, f, areas, 0, 0, [&](int x, int y, int, Rgb8& out) {
      if (!inFace(c, x, y)) return false;
      out = {236, 204, 178};
      return true;
    });
    // The menu picture: the real art on a rounded card.
    cairo_t* m = menu.frame(f);
    cairo_set_source_rgb(m, 0.13, 0.16, 0.30);
    cairo_new_path(m);
    cairo_arc(m, 12, 12, 10, M_PI, 1.5 * M_PI);
    cairo_arc(m, kSide - 12, 12, 10, 1.5 * M_PI, 2 * M_PI);
    cairo_arc(m, kSide - 12, kSide - 12, 10, 0, 0.5 * M_PI);
    cairo_arc(m, 12, kSide - 12, 10, 0.5 * M_PI, M_PI);
    cairo_close_path(m);
    cairo_fill(m);
    cairo_surface_flush(real.surface(f));
    cairo_save(m);
    cairo_translate(m, 8, 8);
    cairo_scale(m, 80.0 / kSide, 80.0 / kSide);
    cairo_set_source_surface(m, real.surface(f), 0, 0);
    cairo_paint(m);
    cairo_restore(m);
  }
  bool ok = real.write(artDir) && templ.write(artDir) && head.write(artDir) &&
            noFace.write(artDir) && face.write(artDir);
  if (k <= 4) ok = menu.write(artDir) && ok;
  return ok;
}

void fillRgb(cairo_t* c, double r, double g, double b) {
  cairo_set_source_rgb(c, r / 255, g / 255, b / 255);
}

}  // namespace

TV_ART_JOB(toolSections) {
  for (int k = 1; k <= 5; ++k)
    if (!writeSection(artDir, k)) return false;
  return true;
}

TV_ART_JOB(toolPieces) {
  // Probes: one red unit; markers: a small cross about its centre.
  ArtImage dot("sprRedDot", 1, 1, 1);
  fillRgb(dot.frame(0), 255, 0, 0);
  cairo_paint(dot.frame(0));
  ArtImage marker("sprMarker", 1, 11, 11, 5, 5);
  cairo_t* mk = marker.frame(0);
  cairo_set_antialias(mk, CAIRO_ANTIALIAS_NONE);
  fillRgb(mk, 20, 230, 255);
  cairo_rectangle(mk, 5, 0, 1, 11);
  cairo_rectangle(mk, 0, 5, 11, 1);
  cairo_fill(mk);
  // The recolour test: a flat background (its top-left pixel), a flower in
  // (254,167,255) with a centre of another colour.
  ArtImage flower("sprite42", 1, 96, 96);
  cairo_t* fl = flower.frame(0);
  cairo_set_antialias(fl, CAIRO_ANTIALIAS_NONE);
  fillRgb(fl, 46, 139, 87);
  cairo_paint(fl);
  fillRgb(fl, 254, 167, 255);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_arc(fl, 48 + 20 * std::cos(a), 48 + 20 * std::sin(a), 13, 0, 2 * M_PI);
    cairo_fill(fl);
  }
  fillRgb(fl, 250, 208, 40);
  cairo_arc(fl, 48, 48, 12, 0, 2 * M_PI);
  cairo_fill(fl);
  // The channel-write test: two textures and a silhouette with soft edges.
  ArtImage texture("spr_texture", 2, 128, 128);
  for (int f = 0; f < 2; ++f) {
    cairo_t* t = texture.frame(f);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        if ((x + y) % 2)
          fillRgb(t, f ? 60 : 230, 120, f ? 230 : 60);
        else
          fillRgb(t, 250, 240, 200);
        cairo_rectangle(t, x * 16, y * 16, 16, 16);
        cairo_fill(t);
      }
  }
  ArtImage dog("spr_dog", 2, 128, 128);
  for (int f = 0; f < 2; ++f) {
    cairo_t* d = dog.frame(f);
    fillRgb(d, 90, 60, 40);
    cairo_arc(d, 64, 76, 34 - 6 * f, 0, 2 * M_PI);
    cairo_fill(d);
    cairo_arc(d, 64, 38, 22, 0, 2 * M_PI);
    cairo_fill(d);
    cairo_set_source_rgba(d, 90 / 255.0, 60 / 255.0, 40 / 255.0, 0.5);
    cairo_arc(d, 38, 22, 11, 0, 2 * M_PI);
    cairo_arc(d, 90, 22, 11, 0, 2 * M_PI);
    cairo_fill(d);
  }
  ArtImage card("sprTextureCard", 1, 128, 128);
  fillRgb(card.frame(0), 255, 255, 255);
  cairo_paint(card.frame(0));
  // A spark for the spawners and a ball for the viewer's movers.
  ArtImage spark("sprSpark", 1, 8, 8, 4, 4);
  cairo_t* sp = spark.frame(0);
  fillRgb(sp, 255, 214, 90);
  cairo_arc(sp, 4, 4, 3.5, 0, 2 * M_PI);
  cairo_fill(sp);
  ArtImage ball("sprTestBall", 1, 32, 32);
  cairo_t* b = ball.frame(0);
  fillRgb(b, 80, 200, 255);
  cairo_arc(b, 16, 16, 15, 0, 2 * M_PI);
  cairo_fill(b);
  fillRgb(b, 255, 255, 255);
  cairo_arc(b, 11, 11, 4, 0, 2 * M_PI);
  cairo_fill(b);
  return dot.write(artDir) && marker.write(artDir) && flower.write(artDir) &&
         texture.write(artDir) && dog.write(artDir) && card.write(artDir) && spark.write(artDir) &&
         ball.write(artDir);
}

bool writeToolTables(const std::filesystem::path& file) {
  std::ostringstream o;
  o << "// Generated by tv_artgen with the tool art; do not edit.\n"
       "#include \"content/tool_tables.hpp\"\n\nnamespace tv::content {\n\n"
       "const OlderEntry kOlderTable[kOlderEntries + 1] = {\n    {0, \"\", 0, 0, 0},\n";
  for (int entry = 1; entry <= kOlderEntries; ++entry) {
    if (!isDrawn(entry)) {
      o << "    {" << sectionOf(entry) << ", \"\", 0, 0, 0},\n";
      continue;
    }
    const auto s = shadesOf(entry);
    std::string text;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i) text += ',';
      text += std::to_string(s[i].r + 256 * s[i].g + 65536 * s[i].b);
    }
    // The probes: the disc's first and last column on the probe row, its
    // first row on the probe column (frame coordinates, face circle at 0, 0).
    const Creature c = creatureOf(entry);
    int a = -1, b = -1, t = -1;
    for (int x = 0; x < kSide; ++x) {
      if (!inFace(c, x, content::kProbeRow)) continue;
      if (a < 0) a = x;
      b = x;
    }
    for (int y = 0; y < kSide && t < 0; ++y)
      if (inFace(c, content::kProbeColumn, y)) t = y;
    o << "    {" << sectionOf(entry) << ", \"" << text << "\", " << (a - b - 3) << ", " << a << ", "
      << (t - 2) << "},\n";
  }
  o << "};\n\n}  // namespace tv::content\n";
  std::ofstream f(file, std::ios::binary);
  f << o.str();
  return static_cast<bool>(f);
}

}  // namespace tv::artgen
