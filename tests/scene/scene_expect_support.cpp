/*
 * Builds the list of layouts that the background table should produce, one SceneWant for each
 * background. Small builders fill in the copies and parts, and wantedScenes combines them with the
 * measurements in SceneInputs. A caller first asks sizedParts which images to measure, stores
 * their sizes in the inputs and then calls wantedScenes. Nothing is kept between calls, so equal
 * inputs give equal lists.
 */
#include "scene/kind_names.hpp"
#include "scene/scene_expect.hpp"

namespace tv::testing {

// Returns the first entry with this name, or 0 if there is none. A size left out of the inputs
// raises no error but shifts the expected place: without sprYandrelBackCover its row expects x
// -223.
double SceneInputs::width(const std::string& name) const {
  for (const auto& [n, s] : sizes) {
    if (n == name) return s.first;
  }
  return 0;
}

double SceneInputs::height(const std::string& name) const {
  for (const auto& [n, s] : sizes) {
    if (n == name) return s.second;
  }
  return 0;
}

// Must name every image that wantedScenes passes to width or height, since a missing one would
// count as size 0.
std::vector<std::string> sizedParts() {
  return {"sprGVBackCover", "sprYandrelBackCover", "sprNimbusCover", "sprBackApebit",
          "sprBackTMbit"};
}

namespace {

// Setting placed is what separates a copy the row positions from a default CopyWant, written {} in
// the rows below, which it does not.
CopyWant at(double x, double y, double xs, double ys, Colour tint = kWhite, double alpha = 1) {
  CopyWant c;
  c.placed = true;
  c.x = x;
  c.y = y;
  c.xscale = xs;
  c.yscale = ys;
  c.tint = tint;
  c.alpha = alpha;
  return c;
}

// The copy is still placed, at the picture's centred position, but must not be visible. That
// differs from {}, where the row does not place it at all.
CopyWant hiddenAt(double px, double py) {
  CopyWant c = at(px, py, 1, 1);
  c.visible = false;
  return c;
}

CopyWant depthOf(CopyWant c, int depth) {
  c.depth = depth;
  return c;
}

// Unlike at, this also names the holder image, because a placed copy 2 is expected to show
// sprFspriteHold2.
CopyWant slot2(double x, double y, double xs, double ys, int depth = 0) {
  CopyWant c = at(x, y, xs, ys);
  c.depth = depth;
  c.sprite = "sprFspriteHold2";
  return c;
}

// Depth and handle come before the scales, unlike the field order in PartWant, so that the scales
// can default to 1.
PartWant part(std::string_view kind, const std::string& sprite, double x, double y, int depth,
              Held held, double xs = 1, double ys = 1) {
  return PartWant{std::string(kind), sprite, x, y, xs, ys, depth, held};
}

// Covers start at the left edge and at y 304, where most backgrounds start, and are drawn
// unscaled.
PartWant cover(const std::string& sprite, int depth, Held held) {
  return part(kinds::objBackPart1, sprite, 0, 304, depth, held);
}

}  // namespace

std::vector<SceneWant> wantedScenes(const SceneInputs& in) {
  const double px = in.px, py = in.py;
  const Colour cyan = makeColour(0, 255, 255);
  std::vector<SceneWant> s;
  const double apeW = in.width("sprBackApebit"), apeH = in.height("sprBackApebit");
  const double tmW = in.width("sprBackTMbit"), tmH = in.height("sprBackTMbit");
  // clang-format off
  s.push_back({"sprZoomBack01", 0, 0, 254, 1, 0, at(18, 199, 1.5, 1.5), {}, {}});
  // A negative x scale mirrors a copy, which then extends to the left of its x. Copies 3 and 4
  // appear as parts because this scene creates them, and only copy 4 is held by a handle.
  s.push_back({"sprTornyOPBack01", 't', 0, 304, 1, 100,
               depthOf(at(280, 504, -0.6, 0.6), -2), slot2(450, 504, 0.6, 0.6, -2),
               {part(kinds::objFinalSprite3, "sprFspriteHold3", 430, 404, 0, Held::None, 0.35, 0.35),
                part(kinds::objFinalSprite4, "sprFspriteHold4", 210, 404, 0, Held::Target2, -0.35,
                     0.35)}});
  s.push_back({"sprPellorBack01", 'y', 0, 304, 1, 100,
               at(660, 324, 0.25, 0.25, cyan, 0.4), {}, {}});
  s.push_back({"sprZerv4Back01", 'r', 0, 304, 1, 100,
               at(275, 504, -0.75, 0.75, makeColour(255, 0, 0), 0.4), {}, {}});
  s.push_back({"sprThaskBack01", 'e', 0, 304, 1, 100,
               at(350, 524, -0.75, 0.75, makeColour(25, 193, 112)), {}, {}});
  // Centred on (room width / 2 + 30, 654) by half its drawn size (512 x 0.5).
  s.push_back({"sprDragonBack01", 'w', 0, 304, 1, 100,
               at(in.roomWidth / 2 + 30 - 128, 654 - 128, 0.5, 0.5), {}, {}});
  s.push_back({"sprWenloBack01", 'q', 0, 304, 1, 100,
               at(250, 479, -0.5, 0.5), slot2(550, 479, 0.5, 0.5), {}});
  // At scale 0.5 one body box unit, 2 picture pixels, covers one screen pixel, so subtracting c2
  // and c3 puts the bottom of the body at y 499. With c2 20 and c3 100 the copy's y is 379.
  s.push_back({"sprGVBack01", '0', 0, 304, 1, 100,
               at(314 + in.width("sprGVBackCover") / 2, 499 - in.c2 - in.c3, 0.5, 0.5),
               slot2(420, 324, -1, 1), {cover("sprGVBackCover", -500, Held::Target2)}});
  s.push_back({"sprYandrelBack01", '9', 0, 304, 1, 100,
               at(in.width("sprYandrelBackCover") - 223, 447, 1, 1), {},
               {cover("sprYandrelBackCover", -100, Held::Target2)}});
  s.push_back({"sprNimbusBack01", '8', 0, 304, 1, 100,
               at(165 + in.width("sprNimbusCover") / 2, 595 - in.c2 - in.c3, 0.5, 0.5), {},
               {cover("sprNimbusCover", -100, Held::Target2)}});
  // The ordinary copy is hidden here, and the zoomed view takes its place.
  s.push_back({"sprOrskBack01", '7', 0, 304, 1, -150, hiddenAt(px, py), {},
               {cover("sprOrskBackbit", 200, Held::Target2),
                part(kinds::objOrskZoomSprite, "", 200, 454, 0, Held::Target)}});
  s.push_back({"sprDrevoBack01", '6', 0, 304, 1, 100,
               at(350, 524, -0.75, 0.75, makeColour(217, 179, 255), 0.7), {},
               {cover("sprDrevoBackCover", -200, Held::Target2)}});
  s.push_back({"sprLumiraBack01", '5', 0, 304, 1, 100,
               at(275, 404, -0.75, 0.75, cyan, 0.4), {}, {}});
  s.push_back({"sprTornyBack1", '4', 0, 304, 1, 100,
               at(250, 604, -0.5, 0.5), slot2(550, 604, 0.5, 0.5), {}});
  // As in the sprOrskBack01 row the copy is hidden, this time in favour of the split picture.
  s.push_back({"sprBackQuorb", '3', 0, 304, 1, 100, hiddenAt(px, py), {},
               {part(kinds::objSplitChar, "sprFspriteHold", 150, 504, 0, Held::Target),
                cover("sprBackQuorbEffect", -200, Held::Target2)}});
  // At scale 0.5 the hair box's right edge, h7 + h6, lands at x 283 plus half the part's width.
  // With h7 60, h6 40 and a width of 100, x is 283 - 100 + 50 = 233.
  s.push_back({"sprBackApe1", '2', 0, 304, 1, -150,
               at(283 - in.h7 - in.h6 + apeW / 2, 598 - in.h8 + apeH / 2, 0.5, 0.5), {},
               {cover("sprBackApebit", 105, Held::Target)}});
  // The scale is twice that of the row above in size, so h7 and h8 count double, while h6 counts
  // once, as half the doubled hair width. The inputs hold no hair height, and y uses h6 as well.
  s.push_back({"sprBackTM1", '1', 0, 304, 1, -150,
               at(700 - 2 * in.h7 - in.h6 + tmW / 2, 382 - 2 * in.h8 - in.h6 + tmH / 2, -1, 1),
               {}, {cover("sprBackTMbit", 105, Held::Target)}});
  // From here on the rows have no developer key, enlarge the background and place copy 0 relative
  // to the centred place P. The closing true makes this the one row that expects the battle texts.
  s.push_back({"sprBack3", 0, 0, 304, 2, 100, at(px + 220, py - 100, 0.75, 0.75), {}, {}, true});
  s.push_back({"sprBack2", 0, 0, 304, 2.7, 100,
               at(px + 92.5, py + 160, 0.75, 0.75, makeColour(0, 190, 0), 0.4), {}, {}});
  s.push_back({"sprBack4", 0, 0, 304, 1.15, 100, at(px + 25, py + 220, 0.9, 0.9), {}, {}});
  s.push_back({"sprBack5", 0, 0, 304, 3, 100, at(px + 25, py + 80, 1, 1), {}, {}});
  // This row and the next start the background at y 374 and the last one at 316, so 304 cannot be
  // assumed for every scene.
  s.push_back({"sprBack8", 0, 0, 374, 1.255, 100, at(px + 25, py + 30, 0.75, 0.75), {}, {}});
  s.push_back({"sprBack6", 0, 0, 374, 2, 100, at(px, py + 150, 1, 1), {}, {}});
  s.push_back({"sprBack7", 0, 0, 316, 1.4, 100, at(px + 27, py + 20, 0.65, 0.65), {}, {}});
  // clang-format on
  return s;
}

}  // namespace tv::testing
