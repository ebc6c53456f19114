// Character drawing: a body built from parts, hair styles, faces and extras,
// each part routed to the layer images it belongs to.
//
// Index
//   [body]     body parts (torso, limbs, clothing) and their layer routing
//   [head]     head, neck, ears and face
//   [hair]     hair shapes per style, fringe, level hair
//   [extras]   facial hair, tails, wings, capes, toppers
//   [power]    aura and chest gem of the transformed forms
//   [draw]     drawLayer
//   [accessory] cat, sunglasses, halo, mask
#include "content/generator/character_parts.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "content/generator/compose.hpp"

namespace tv::artgen {

using namespace draw;

namespace {

constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kShadowInk{0.16, 0.08, 0.26};  // cel shadow colour of the shadow layers
constexpr double kShadowAlpha = 0.34;
constexpr Rgb kGold{1.0, 0.84, 0.25};

// Hashes the row and a salt to a repeatable fraction, so a trait comes out the same in each layer
// that asks for it and in each run. The unsigned products wrap by design of the arithmetic.
// Because h % 1000 is divided by 999, both 0 and 1 can occur: a caller that scales the result and
// cuts it to an integer can receive the upper bound itself.
double jit(int row, int salt) {
  unsigned h = static_cast<unsigned>(row) * 2246822519u + static_cast<unsigned>(salt) * 3266489917u;
  h ^= h >> 15;
  h *= 0x27d4eb2fu;
  h ^= h >> 13;
  return static_cast<double>(h % 1000u) / 999.0;  // 0..1
}

// [body] --------------------------------------------------------------------

enum class Role { Y, R, B, Skin, Hair, Fixed };  // Fixed: untinted metal
// Depth of a part, with separate colour, shadow and outline layers for each value. The numeric
// order matters: drawBodyLayer casts its loop index 0 to 2 to this type and uses the same index
// for Body::innerLines.
enum class Group { Back, Main, Front };

// One piece of the body. The shape only adds a path; drawBodyLayer decides for each layer whether
// that path is filled, erased, shaded or stroked.
struct Part {
  Group group;
  Role role;
  Shape shape;
  double grey = 1.0;  // fill tone of the tinted layer
  Pattern pattern = Pattern::Plain;
};

// The parts of one group are painted in list order, and a later part wipes out what it covers, so
// the order in which buildBody adds them is the overlap order of the figure.
struct Body {
  Rgb metal{0.7, 0.72, 0.76};  // colour of Fixed parts
  std::vector<Part> parts;
  std::vector<Shape> innerLines[3];  // per group: seams and folds, drawn on the outline layer
};

// A missing colour is marked by kAbsent. The accent colour is tested differently in this code:
// there zero means none.
bool uses(std::uint32_t c) {
  return c != kAbsent;
}

// The points move into the closure, so the shape outlives the caller's list and can be replayed
// into as many layers as need it.
Shape blob(std::vector<Point> pts) {
  return [pts = std::move(pts)](cairo_t* cr) { smoothPath(cr, pts); };
}
Shape poly(std::vector<Point> pts) {
  return [pts = std::move(pts)](cairo_t* cr) { polyPath(cr, pts); };
}
Shape oval(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) { ellipsePath(cr, cx, cy, rx, ry); };
}
Shape rrect(double x, double y, double w, double h, double r) {
  return [=](cairo_t* cr) { roundRectPath(cr, x, y, w, h, r); };
}
// An open path, meant for stroking. The list needs at least one point, since the first is read
// without a test.
Shape line(std::vector<Point> pts) {
  return [pts = std::move(pts)](cairo_t* cr) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  };
}
Shape curve(Point a, Point c1, Point c2, Point b) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
  };
}

// An arm hanging from the shoulder at side s (-1 viewer's left, +1 right).
Shape armShape(const Figure& f, int s, double len, double out) {
  // The arm's axis starts 0.35 arm widths inside the shoulder's edge. With a shoulder width of 80
  // and an arm width of 20, the right arm starts 40 - 7 = 33 to the right of the centre. All
  // horizontal offsets carry the factor s, so one list of points serves both sides.
  const double sx = f.cx + s * (f.shoulderW / 2 - f.armW * 0.35);
  const double sy = f.shoulderY + f.armW * 0.5;
  const double ex = sx + s * out, ey = sy + len;
  const double w = f.armW / 2;
  return blob({{sx - s * w, sy - w * 0.6},
               {sx + s * w * 1.2, sy - w * 0.4},
               {ex + s * w, ey - w},
               {ex + s * w * 0.6, ey + w * 0.2},
               {ex - s * w * 0.9, ey},
               {sx - s * w * 0.9, sy + w * 2}});
}

// Repeats the shoulder formula of armShape and goes on to a point 0.45 arm widths below the arm's
// end. Both must change together, and callers must pass the same length and outward lean that they
// gave the arm, or the hand and cuff part from it.
Point handCentre(const Figure& f, int s, double len, double out) {
  const double sx = f.cx + s * (f.shoulderW / 2 - f.armW * 0.35);
  return {sx + s * out, f.shoulderY + f.armW * 0.5 + len + f.armW * 0.45};
}

// Turns a row's traits into the ordered parts list. Each layer is drawn by a separate call that
// builds this list anew, so the result must depend on the row alone; otherwise the fill, shadow
// and outline layers of one figure would no longer line up.
Body buildBody(int row) {
  const Traits& t = traits(row);
  const Figure f = figureFor(row);
  Body b;
  const double sw = f.shoulderW / 2, hw = f.hipW / 2;
  const double top = f.shoulderY, hip = f.hipY, waist = f.waistY;
  const bool robot = t.build == Build::Robot;
  const bool robe = t.outfit == Outfit::Robe;
  // Garment in the Y layer, or in R where the character has no Y colour.
  const Role garment = uses(t.color) ? Role::Y : Role::R;
  // Legs fall back to the garment's role when the character has no shell colour; the tone then has
  // to tell the two apart.
  const Role legsRole = uses(t.shell) ? Role::B : garment;
  // Trim can use the R layer only while the garment does not. With both colours present the
  // garment is Y and the trim R at full tone; with the Y colour absent both are R, and the trim
  // shows only by its darker tone of 0.72.
  const Role trimRole = uses(t.xcolor) && garment != Role::R ? Role::R : garment;
  const double trimGrey = trimRole != garment ? 1.0 : 0.72;
  // Without a skin colour the near hand becomes a Fixed part, painted in metal on the outline
  // layer, to go with the metal head that drawLayerImpl paints.
  const Role skin = uses(t.belly) ? Role::Skin : Role::Fixed;
  // An accent of zero selects the default grey. drawLayerImpl computes the head's metal by the
  // same formula, so a change here has to be made there too.
  b.metal = mix(rgb(t.accent ? t.accent : 0x8890A0), {1, 1, 1}, 0.35);
  // headParts repeats this length and the lean below it to place the far hand. Changing them here
  // alone would separate that hand from its arm.
  const double armLen = (hip - top) * 0.92;
  const double armOut = f.armW * 0.5 + (t.build == Build::Beast ? 5 : 2);
  const double cuff = f.strong ? 16 : 5;  // a form's cuffs are gauntlets

  // Far arm, half behind the torso; its hand is drawn with the head's skin.
  b.parts.push_back({Group::Main, garment, armShape(f, 1, armLen, armOut), 0.86});
  // A robe has no cuffs. For the other outfits the cuff height is subtracted from the top and
  // given as the height, so the lower edge stays 5 - 1.05 arm widths from the hand's centre
  // whatever the size: a gauntlet of 16 grows up the arm and not over the hand.
  if (t.outfit != Outfit::Robe)
    b.parts.push_back({Group::Main, trimRole,
                       [=](cairo_t* cr) {
                         // This closure runs after buildBody has returned, so the figure and the
                         // lengths have to be captured by value.
                         const Point h = handCentre(f, 1, armLen, armOut);
                         roundRectPath(cr, h.x - f.armW * 0.62, h.y - f.armW * 1.05 - cuff + 5,
                                       f.armW * 1.24, cuff, 2);
                       },
                       trimGrey * 0.9});
  if (t.outfit == Outfit::Hoodie) {
    // The hood lies behind the neck.
    b.parts.push_back({Group::Back, garment,
                       blob({{f.cx - sw * 0.75, top + 2},
                             {f.cx - sw * 0.6, top - 10},
                             {f.cx, top - 14},
                             {f.cx + sw * 0.6, top - 10},
                             {f.cx + sw * 0.75, top + 2},
                             {f.cx, top + 10}}),
                       0.8});
  }

  // Legs.
  const double legGap = std::max(2.0, hw * 0.18);
  // A floating figure gets neither legs nor boots; its torso ends in a ragged hem instead.
  if (!f.floating) {
    for (int s = -1; s <= 1; s += 2) {
      const double x0 = f.cx + s * legGap, x1 = f.cx + s * (hw - 1);
      const double inner = std::min(x0, x1), outer = std::max(x0, x1);
      const double w = std::max(f.legW, outer - inner);
      // inner and outer are only the smaller and the larger x. Either leg keeps its edge at the
      // middle gap and takes extra width outwards. With a half hip of 20 the gap is 3.6 and the
      // room 15.4; a leg width of 18 then puts the left leg from cx - 21.6 to cx - 3.6.
      const double lx = s < 0 ? outer - w : inner;
      // The leg starts 8 above the hip, where the torso added later hides the joint, and ends 10
      // above the foot line, inside the boot, whose top is 12 or 16 above it. Legs in the
      // garment's own role get tone 0.8 to stand out from the torso.
      b.parts.push_back({Group::Main, legsRole, rrect(lx, hip - 8, w, f.footY - hip - 2, 4),
                         legsRole == garment ? 0.8 : 1.0});
      // Boots in the shell tone, a shade darker.
      const double bootH = robot ? 16 : 12;
      // Width grows by a toe of 4 on the outer side only, so the feet point away from each other.
      b.parts.push_back({Group::Main, legsRole,
                         blob({{lx - 2, f.footY - bootH},
                               {lx + w + 2, f.footY - bootH},
                               {lx + w + 3 + (s > 0 ? 4 : 0), f.footY - 2},
                               {lx + w / 2, f.footY + 1},
                               {lx - 3 - (s < 0 ? 4 : 0), f.footY - 2}}),
                         0.55});
    }
  }

  // Torso.
  const double flare = robe ? (f.floating ? hw * 1.5 : hw * 1.35) : hw;
  // A robe's hem comes down almost to the foot line and hides most of the legs; a tunic hangs 10
  // below the hip, and other outfits end 2 below it, just far enough to cover the tops of the
  // legs.
  const double torsoBottom = robe ? (f.floating ? f.footY - 14 : f.footY - 10)
                                  : (t.outfit == Outfit::Tunic ? hip + 10 : hip + 2);
  std::vector<Point> torso;
  // The robot test comes before the floating one, so a floating robot keeps the angular torso and
  // merely loses its legs. This branch also ignores the robe's flare and uses the plain hip width.
  if (robot) {
    torso = {{f.cx - sw, top + 4}, {f.cx - sw + 6, top},     {f.cx + sw - 6, top},
             {f.cx + sw, top + 4}, {f.cx + hw, torsoBottom}, {f.cx - hw, torsoBottom}};
    b.parts.push_back({Group::Main, garment, poly(torso), 1.0, t.pattern});
  } else if (f.floating) {
    // Along the lower edge the points alternate between torsoBottom and 6 to 10 above it, which
    // gives the ragged hem. They run round the outline once, down the right side and back along
    // the bottom to the left.
    torso = {{f.cx - sw * 0.9, top + 2},        {f.cx, top - 3},
             {f.cx + sw * 0.9, top + 2},        {f.cx + flare, torsoBottom - 10},
             {f.cx + flare * 0.5, torsoBottom}, {f.cx + flare * 0.1, torsoBottom - 8},
             {f.cx - flare * 0.3, torsoBottom}, {f.cx - flare * 0.8, torsoBottom - 6}};
    b.parts.push_back({Group::Main, garment, blob(torso), 1.0, t.pattern});
  } else {
    torso = {{f.cx - sw, top + 7},        {f.cx - sw + 5, top},    {f.cx, top - 2},
             {f.cx + sw - 5, top},        {f.cx + sw, top + 7},    {f.cx + hw * 0.95, waist},
             {f.cx + flare, torsoBottom}, {f.cx, torsoBottom + 2}, {f.cx - flare, torsoBottom},
             {f.cx - hw * 0.95, waist}};
    b.parts.push_back({Group::Main, garment, blob(torso), 1.0, t.pattern});
  }

  // Outfit details.
  switch (t.outfit) {
    case Outfit::Tunic:
      b.parts.push_back(
          {Group::Main, trimRole, rrect(f.cx - hw * 0.98, waist + 4, hw * 1.96, 7, 3), trimGrey});
      // Index 1 stands for Group::Main. Inner lines are stroked after the whole group has been
      // painted, so no part of the group can wipe them out, whatever its place in the list.
      b.innerLines[1].push_back(curve({f.cx - 7, top - 1}, {f.cx - 3, top + 8}, {f.cx + 3, top + 8},
                                      {f.cx + 7, top - 1}));
      break;
    case Outfit::Jacket: {
      // The jacket's open front: a strip of trim 14 wide at the neck and 8 at the hip, with a seam
      // on each side that bends inwards at the waist.
      b.parts.push_back({Group::Main, trimRole,
                         poly({{f.cx - 7, top - 1},
                               {f.cx + 7, top - 1},
                               {f.cx + 4, hip - 2},
                               {f.cx - 4, hip - 2}}),
                         trimGrey});
      b.innerLines[1].push_back(line({{f.cx - 8, top}, {f.cx - 3, waist}, {f.cx - 5, hip}}));
      b.innerLines[1].push_back(line({{f.cx + 8, top}, {f.cx + 3, waist}, {f.cx + 5, hip}}));
      break;
    }
    case Outfit::Armour: {
      for (int s = -1; s <= 1; s += 2)
        b.parts.push_back({Group::Main, trimRole,
                           oval(f.cx + s * (sw - 3), top + 6, f.armW * 0.95 + 3, f.armW * 0.7 + 2),
                           trimGrey});
      b.parts.push_back({Group::Main, trimRole,
                         blob({{f.cx - sw * 0.55, top + 10},
                               {f.cx + sw * 0.55, top + 10},
                               {f.cx + hw * 0.6, waist},
                               {f.cx, waist + 6},
                               {f.cx - hw * 0.6, waist}}),
                         trimGrey * 0.92});
      b.parts.push_back({Group::Main, legsRole, rrect(f.cx - hw, hip - 4, hw * 2, 8, 2), 0.7});
      break;
    }
    case Outfit::Robe:
      b.parts.push_back({Group::Main, trimRole,
                         poly({{f.cx - sw * 0.7, top + 2},
                               {f.cx - sw * 0.4, top},
                               {f.cx + hw * 0.9, waist + 4},
                               {f.cx + hw * 0.8, waist + 12}}),
                         trimGrey});
      b.innerLines[1].push_back(line({{f.cx + 2, waist + 14}, {f.cx + 6, torsoBottom - 4}}));
      break;
    case Outfit::Suit:
      b.parts.push_back({Group::Main, trimRole,
                         poly({{f.cx - 3, top + 4},
                               {f.cx + 3, top + 4},
                               {f.cx + 5, waist + 4},
                               {f.cx, waist + 10},
                               {f.cx - 5, waist + 4}}),
                         trimGrey});
      b.innerLines[1].push_back(line({{f.cx - 10, top}, {f.cx - 2, waist + 8}}));
      b.innerLines[1].push_back(line({{f.cx + 10, top}, {f.cx + 2, waist + 8}}));
      break;
    case Outfit::Hoodie:
      // The pocket has the garment's own role, so only its tone of 0.86 and its outline set it off
      // from the torso.
      b.parts.push_back({Group::Main, garment,
                         rrect(f.cx - hw * 0.6, waist + 2, hw * 1.2, (hip - waist) * 0.7, 5),
                         0.86});
      b.innerLines[1].push_back(line({{f.cx - 4, top + 2}, {f.cx - 5, top + 16}}));
      b.innerLines[1].push_back(line({{f.cx + 4, top + 2}, {f.cx + 5, top + 16}}));
      break;
    case Outfit::Overalls:
      // The bib takes the role and tone of the legs, so trousers and bib read as one garment. Its
      // lower edge, waist - 8 plus the height, comes to hip + 2, the same as the torso's.
      b.parts.push_back({Group::Main, legsRole,
                         rrect(f.cx - hw * 0.72, waist - 8, hw * 1.44, hip - waist + 10, 4),
                         legsRole == garment ? 0.8 : 1.0});
      for (int s = -1; s <= 1; s += 2)
        b.parts.push_back({Group::Main, legsRole,
                           rrect(f.cx + s * hw * 0.5 - 3, top, 6, waist - top, 2),
                           legsRole == garment ? 0.8 : 1.0});
      break;
  }
  std::vector<Part> nearPlates;
  if (f.strong) {
    // A transformed form is armoured: a belt with a plate, and two-tiered
    // pauldrons (the near one over the arm, added last).
    b.parts.push_back(
        {Group::Main, legsRole, rrect(f.cx - hw * 1.02, hip - 9, hw * 2.04, 9, 3), 0.62});
    // The plate runs from hip - 11 to hip + 2, so it overhangs the belt, hip - 9 to hip, by 2
    // above and below. It has to follow the belt in the list or the belt would cut through it.
    b.parts.push_back({Group::Main, Role::Fixed, rrect(f.cx - 9, hip - 11, 18, 13, 4)});
    for (int s = -1; s <= 1; s += 2) {
      // Only the viewer's left pauldron belongs to the front group, because only the left arm
      // does; the right one lies with the far arm in the main group.
      const Group g = s < 0 ? Group::Front : Group::Main;
      std::vector<Part>& to = s < 0 ? nearPlates : b.parts;
      to.push_back({g, trimRole,
                    blob({{f.cx + s * (sw - 18), top - 4},
                          {f.cx + s * (sw + 4), top - 3},
                          {f.cx + s * (sw + 13), top + 10},
                          {f.cx + s * (sw + 10), top + 20},
                          {f.cx + s * (sw - 10), top + 12}}),
                    trimGrey});
      to.push_back({g, Role::Fixed,
                    blob({{f.cx + s * (sw - 8), top + 10},
                          {f.cx + s * (sw + 11), top + 14},
                          {f.cx + s * (sw + 12), top + 25},
                          {f.cx + s * (sw - 2), top + 22}})});
    }
  }
  // The emblem is an ordinary part, which is why drawPattern skips that pattern. A transformed
  // form gets the disc even without it: drawPowerGem sets its gem at the same point, 0.45 of the
  // way from shoulder to waist, and the two positions must stay equal.
  if (t.pattern == Pattern::Emblem || f.strong) {
    b.parts.push_back(
        {Group::Main, trimRole, oval(f.cx, top + (waist - top) * 0.45, 7, 7), trimGrey});
  }

  // Near arm in front of everything.
  b.parts.push_back({Group::Front, garment, armShape(f, -1, armLen, armOut), 1.0});
  if (t.outfit != Outfit::Robe)
    b.parts.push_back({Group::Front, trimRole,
                       [=](cairo_t* cr) {
                         const Point h = handCentre(f, -1, armLen, armOut);
                         roundRectPath(cr, h.x - f.armW * 0.62, h.y - f.armW * 1.05 - cuff + 5,
                                       f.armW * 1.24, cuff, 2);
                       },
                       trimGrey});
  {
    // Only the near hand is a body part. The far one comes from headParts and is drawn in the
    // head's skin layers.
    const Point h = handCentre(f, -1, armLen, armOut);
    b.parts.push_back({Group::Front, skin, oval(h.x, h.y, f.armW * 0.62, f.armW * 0.58)});
  }
  // The front group now runs arm, cuff, hand, pauldron. Put in earlier, the plates would be erased
  // wherever the arm covers them.
  b.parts.insert(b.parts.end(), nearPlates.begin(), nearPlates.end());
  return b;
}

// Declared ahead because fillLayer sends Fixed parts here.
Layer outlineLayer(Group g);

// Chooses the layer that carries a part's colour. Fixed parts have no tinted layer and go to the
// outline layer in full colour. Only the front group has a layer for hair; in the other groups
// that role falls through to the Y layer.
Layer fillLayer(Group g, Role r) {
  if (r == Role::Fixed) return outlineLayer(g);
  switch (g) {
    case Group::Back:
      return r == Role::R      ? Layer::BackClothesR
             : r == Role::B    ? Layer::BackClothesB
             : r == Role::Skin ? Layer::BackSkin
                               : Layer::BackClothesY;
    case Group::Main:
      return r == Role::R      ? Layer::ClothesR
             : r == Role::B    ? Layer::ClothesB
             : r == Role::Skin ? Layer::FringeSkin
                               : Layer::ClothesY;
    case Group::Front:
      return r == Role::R      ? Layer::FrontClothesR
             : r == Role::B    ? Layer::FrontClothesB
             : r == Role::Skin ? Layer::FrontSkin
             : r == Role::Hair ? Layer::FrontHair
                               : Layer::FrontClothesY;
  }
  // Reached only by a value outside the enum; it gives the function a result on each path.
  return Layer::ClothesY;
}

Layer shadowLayer(Group g) {
  return g == Group::Back   ? Layer::BackShadow
         : g == Group::Main ? Layer::Shadow
                            : Layer::FrontShadow;
}
Layer outlineLayer(Group g) {
  return g == Group::Back   ? Layer::BackLeftovers
         : g == Group::Main ? Layer::Leftovers
                            : Layer::FrontLeftovers;
}

// Paints the pattern in one grey over the part's fill, cut to the part by a clip. It must run
// straight after the fill and before the next part, which may cover some of it again.
void drawPattern(cairo_t* cr, const Part& p, const Figure& f) {
  if (p.pattern == Pattern::Plain || p.pattern == Pattern::Emblem) return;
  cairo_save(cr);
  // Without a fresh path, whatever was left from earlier drawing would join the clip area.
  cairo_new_path(cr);
  p.shape(cr);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.78, 0.78, 0.78, 1);
  // The patterns cover a fixed field, 60 to each side of the figure's centre and down to y 250,
  // and leave the trimming to the clip. A patterned part that reached beyond this field would be
  // plain there.
  const double x0 = f.cx - 60, x1 = f.cx + 60;
  switch (p.pattern) {
    case Pattern::Stripes:
      for (double y = f.shoulderY + 10; y < 250; y += 12) cairo_rectangle(cr, x0, y, x1 - x0, 5);
      cairo_fill(cr);
      break;
    case Pattern::Dots:
      // Rows are 12 apart, so y % 24 is below 12 in every second row, and those rows start half a
      // step earlier. At y 108 the remainder is 12 and the row shifts by 6; at y 120 it is 0 and
      // the row does not.
      for (double y = f.shoulderY + 8; y < 250; y += 12)
        for (double x = x0 + (static_cast<int>(y) % 24 < 12 ? 0 : 6); x < x1; x += 12)
          ellipsePath(cr, x, y, 2.6, 2.6);
      cairo_fill(cr);
      break;
    case Pattern::Zigzag:
      cairo_set_line_width(cr, 3.5);
      for (double y = f.shoulderY + 14; y < 250; y += 16) {
        cairo_move_to(cr, x0, y);
        for (double x = x0; x < x1; x += 8)
          cairo_line_to(cr, x + 4, y + (static_cast<int>((x - x0) / 8) % 2 ? -4 : 4));
        cairo_stroke(cr);
      }
      break;
    case Pattern::Checks:
      // Squares are 8 high in rows 16 apart, so a plain band of 8 lies between two rows, and odd
      // rows shift sideways by 8.
      for (double y = f.shoulderY; y < 250; y += 16)
        for (double x = x0 + (static_cast<int>((y - f.shoulderY) / 16) % 2 ? 8 : 0); x < x1;
             x += 16)
          cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
      break;
    default:
      break;
  }
  cairo_restore(cr);
}

// Outline around the union of shapes: a wide stroke with the insides cut out.
void unionOutline(cairo_t* cr, const std::vector<Shape>& shapes, Rgb c, double width) {
  // The group confines the erasing to these strokes; without it, DEST_OUT would also cut holes
  // into what the layer already holds. A width of 1.5 is stroked as 3, half inside and half
  // outside, and only the outer 1.5 is left. Popping the group also brings back the normal
  // operator, since pushing it saved the state.
  cairo_push_group(cr);
  for (const Shape& s : shapes) stroke(cr, s, c, width * 2);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (const Shape& s : shapes) fill(cr, s, {0, 0, 0}, 1);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Draws one layer's share of the body. In a colour layer, parts of that colour are filled and the
// group's other parts erase their shape, so a red belt leaves a hole in the yellow torso beneath
// it. In a shadow or outline layer, each part of the group first clears its shape and then leaves
// its own marks.
void drawBodyLayer(cairo_t* cr, Layer layer, const Body& body, const Figure& f) {
  // Each layer bakes the parts' overlap: a later part clears what it covers.
  for (int gi = 0; gi < 3; ++gi) {
    const Group g = static_cast<Group>(gi);
    const bool shading = shadowLayer(g) == layer, outlines = outlineLayer(g) == layer;
    // Trying the roles in turn tells whether this layer takes fills from the group. Skin in the
    // main group is left out: it maps to FringeSkin, which is painted by the head code and not
    // here.
    bool groupLayer = shading || outlines;
    for (Role r : {Role::Y, Role::R, Role::B, Role::Skin, Role::Hair})
      if (fillLayer(g, r) == layer && !(g == Group::Main && r == Role::Skin)) groupLayer = true;
    // A layer serves a single group. Without this test the parts of the other groups would reach
    // the clearing below and erase the layer's drawing.
    if (!groupLayer) continue;
    std::vector<Shape> shapes;
    for (const Part& p : body.parts) {
      if (p.group != g) continue;
      shapes.push_back(p.shape);
      const bool own = fillLayer(g, p.role) == layer && p.role != Role::Fixed;
      if (own) {
        // The fill replaces what earlier parts left in this layer; the pattern follows while this
        // part is still the topmost one.
        fill(cr, p.shape, {p.grey, p.grey, p.grey});
        drawPattern(cr, p, f);
      } else if (!shading && !outlines) {
        clear(cr, p.shape);
      }
      if (shading) {
        // Shading from a part further down is removed first, so shadows do not add up where two
        // parts overlap.
        clear(cr, p.shape);
        shadeIn(cr, p.shape, kShadowInk, kShadowAlpha, 6, 5);
      }
      // Metal parts are painted here in full colour. This test has to come before the general
      // outline case, which would leave them as bare line art.
      if (outlines && p.role == Role::Fixed) {
        clear(cr, p.shape);
        solid(cr, p.shape, body.metal, 1.6);
      } else if (outlines) {
        // Highlight tone and line art.
        clear(cr, p.shape);
        shadeIn(cr, p.shape, kWhite, 0.3, -2.5, -2.5);
        stroke(cr, p.shape, kInk, 1.6);
      }
    }
    if (outlines) {
      // Comes after the loop because each part clears its shape on this layer, which would eat
      // into an outline drawn earlier.
      unionOutline(cr, shapes, kInk, 1.5);
      for (const Shape& s : body.innerLines[gi]) stroke(cr, s, kInk, 1.4, 0.8);
    }
  }
}

// [head] --------------------------------------------------------------------

Point H(const Figure& f, double u, double v) {
  // Converts head units to frame coordinates: (0, 0) is the head's centre, 1 is half its width or
  // height, and v grows downwards, so -1 is the crown and 1 the chin. With a centre at x 128 and a
  // half width of 30, u -0.5 gives x 113. Hair and toppers are written in these units and so fit
  // heads of different sizes.
  return {f.headCx + u * f.headRx, f.headCy + v * f.headRy};
}

// The single source of the head's outline. Filling, shading, clipping and clearing in the
// different layers all take it from here, so they meet at the same edge.
Shape headShape(const Figure& f, const Traits& t) {
  if (t.build == Build::Robot) {
    return rrect(f.headCx - f.headRx, f.headCy - f.headRy, 2 * f.headRx, 2 * f.headRy,
                 f.headRx * 0.45);
  }
  if (t.build == Build::Beast) {
    return blob({H(f, 0, -1), H(f, 0.72, -0.82), H(f, 1, -0.15), H(f, 0.95, 0.45), H(f, 0.55, 0.92),
                 H(f, 0, 1), H(f, -0.55, 0.92), H(f, -0.95, 0.45), H(f, -1, -0.15),
                 H(f, -0.72, -0.82)});
  }
  // Rounded head, a little fuller at the cheeks.
  return blob({H(f, 0, -1), H(f, 0.74, -0.76), H(f, 1, -0.08), H(f, 0.88, 0.5), H(f, 0.45, 0.9),
               H(f, 0, 1), H(f, -0.45, 0.9), H(f, -0.88, 0.5), H(f, -1, -0.08),
               H(f, -0.74, -0.76)});
}

Shape neckShape(const Figure& f) {
  // This is the neck's half width, at least 8 even on a small head. The top lies well inside the
  // head and the bottom a little below the shoulder line; headParts lists the head after the neck,
  // which hides the upper joint.
  const double w = std::max(8.0, f.headRx * 0.34);
  const double top = f.headCy + f.headRy * 0.5;
  const double bottom = f.shoulderY + 5;
  return blob({{f.headCx - w, top},
               {f.headCx + w, top},
               {f.headCx + w, bottom - 4},
               {f.headCx, bottom + 2},
               {f.headCx - w, bottom - 4}});
}

std::vector<Shape> earShapes(const Figure& f, const Traits& t) {
  // A robot's ears are plates 7 wide of which 2 lie under the head. Round ears are centred near
  // the head's edge. Either kind is listed before the head, so the head covers the inner part.
  if (t.build == Build::Robot) {
    return {rrect(f.headCx - f.headRx - 5, f.eyeY - 9, 7, 18, 3),
            rrect(f.headCx + f.headRx - 2, f.eyeY - 9, 7, 18, 3)};
  }
  const double r = f.headRx * 0.2;
  return {oval(f.headCx - f.headRx + 1, f.eyeY + 2, r, r * 1.3),
          oval(f.headCx + f.headRx - 1, f.eyeY + 2, r, r * 1.3)};
}

// The face seen through full hair: the head below the brow line.
Shape faceOpening(const Figure& f, double brow) {
  return [=](cairo_t* cr) {
    const double v0 = brow;  // in head units, negative is up
    // a0 is the angle at which the ellipse reaches the brow height. The arc runs from there on the
    // right down past the chin to the left, and closing it cuts straight across at the brow. For a
    // brow of -0.45 the angle is about -28 degrees. A brow above the crown, such as -1.2, is
    // clamped to -1, and the arc becomes the whole ellipse.
    const double a0 = std::asin(std::clamp(v0 / 0.97, -1.0, 1.0));
    cairo_save(cr);
    cairo_translate(cr, f.headCx, f.headCy);
    cairo_scale(cr, f.headRx * 0.97, f.headRy * 0.99);
    // Stops Cairo from joining the arc to an earlier point with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, a0, M_PI - a0);
    cairo_close_path(cr);
    // With the scale undone before the caller strokes the path, the line keeps an even width.
    cairo_restore(cr);
  };
}

struct Eye {
  double x, y, rx, ry;
};
std::array<Eye, 2> eyes(const Figure& f, const Traits& t) {
  const double tall = t.build == Build::Robot ? 1.0 : 1.25 + 0.15 * jit(f.row, 11);
  return {Eye{f.headCx - f.eyeDx, f.eyeY, f.eyeR, f.eyeR * tall},
          Eye{f.headCx + f.eyeDx, f.eyeY, f.eyeR, f.eyeR * tall}};
}

// Paints the eyes, brows, nose and mouth in full colour on the line-art layer. The caller must
// already have cleared the head there, or filled it with metal, since this draws over whatever is
// present.
void drawFace(cairo_t* cr, const Figure& f, const Traits& t, int level) {
  const auto es = eyes(f, t);
  const bool fierce = f.strong || level >= 2;
  for (const Eye& e : es) {
    fill(cr, oval(e.x, e.y, e.rx, e.ry), kWhite);
    stroke(cr, oval(e.x, e.y, e.rx, e.ry), kInk, 1.8);
    // Upper lid: a heavier line.
    const double side = e.x < f.headCx ? -1 : 1;
    const double slant = fierce ? 3.5 : 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, e.x - e.rx * 1.15, e.y - e.ry * 0.55 - side * slant * -0.5);
    cairo_curve_to(cr, e.x - e.rx * 0.6, e.y - e.ry * 1.2 + (side < 0 ? slant : -slant) * 0.2,
                   e.x + e.rx * 0.6, e.y - e.ry * 1.2 - (side < 0 ? slant : -slant) * 0.2,
                   e.x + e.rx * 1.15, e.y - e.ry * 0.55 + side * slant * 0.5);
    cairo_set_source_rgb(cr, kInk.r, kInk.g, kInk.b);
    cairo_set_line_width(cr, 2.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Brow.
    const double by = e.y - e.ry * 1.75;
    const double lift = fierce ? 4.5 : 1.5 - 2 * jit(f.row, 12);
    cairo_move_to(cr, e.x - side * e.rx * 1.05, by - (fierce ? -lift * 0.4 : 0));
    cairo_line_to(cr, e.x + side * e.rx * 1.05, by - lift * (fierce ? -0.6 : 1));
    cairo_set_line_width(cr, fierce ? 3.6 : 3.0);
    cairo_stroke(cr);
  }
  // Nose and mouth.
  const double ny = (f.eyeY + f.mouthY) / 2 + 2;
  // A robot gets a grille for a mouth. Nose, moods, power marks and cheeks all sit in the other
  // branch, so it has none of them.
  if (t.build == Build::Robot) {
    fill(cr, rrect(f.headCx - 9, f.mouthY - 3, 18, 7, 2), {0.2, 0.22, 0.26});
    for (int i = -1; i <= 1; ++i)
      stroke(cr, line({{f.headCx + i * 5, f.mouthY - 2}, {f.headCx + i * 5, f.mouthY + 3}}),
             {0.5, 0.9, 0.95}, 1.2);
  } else {
    if (t.build == Build::Beast) {
      fill(cr, oval(f.headCx, ny + 2, f.headRx * 0.42, f.headRy * 0.26), {1, 1, 1}, 0.35);
      fill(cr, oval(f.headCx, ny - 1, 4.5, 3.2), kInk);
    } else {
      stroke(cr,
             curve({f.headCx - 1.5, ny - 3}, {f.headCx + 2, ny}, {f.headCx + 2, ny + 1},
                   {f.headCx - 1, ny + 2}),
             kInk, 1.5, 0.7);
    }
    const double mw = f.headRx * (0.2 + 0.12 * jit(f.row, 13));
    // jit can return exactly 1, which makes the mood 3; the last branch therefore takes 2 and 3
    // alike. A fierce face grins whatever its mood.
    const int mood = static_cast<int>(jit(f.row, 14) * 3);
    if (mood == 0 || fierce) {
      // Open grin.
      Shape m = [=](cairo_t* c) {
        cairo_move_to(c, f.headCx - mw, f.mouthY - 2);
        cairo_curve_to(c, f.headCx - mw * 0.5, f.mouthY + mw * 0.9, f.headCx + mw * 0.5,
                       f.mouthY + mw * 0.9, f.headCx + mw, f.mouthY - 2);
        cairo_close_path(c);
      };
      fill(cr, m, {0.45, 0.12, 0.16});
      fill(cr, oval(f.headCx, f.mouthY + mw * 0.45, mw * 0.45, mw * 0.2), {0.93, 0.45, 0.5});
      stroke(cr, m, kInk, 1.8);
      if (t.build == Build::Beast) {
        for (int s = -1; s <= 1; s += 2)
          fill(cr,
               poly({{f.headCx + s * mw * 0.7, f.mouthY - 1.5},
                     {f.headCx + s * mw * 0.45, f.mouthY - 1.5},
                     {f.headCx + s * mw * 0.58, f.mouthY + 4}}),
               kWhite);
      }
    } else if (mood == 1) {
      stroke(cr,
             curve({f.headCx - mw, f.mouthY - 1}, {f.headCx - mw * 0.4, f.mouthY + 5},
                   {f.headCx + mw * 0.4, f.mouthY + 5}, {f.headCx + mw, f.mouthY - 1}),
             kInk, 2.2);
    } else {
      stroke(cr,
             curve({f.headCx - mw * 0.7, f.mouthY + 1}, {f.headCx - mw * 0.2, f.mouthY + 3},
                   {f.headCx + mw * 0.3, f.mouthY + 2}, {f.headCx + mw * 0.8, f.mouthY - 1.5}),
             kInk, 2.2);
    }
    if (f.strong) {
      // Power marks under the eyes.
      for (const Eye& e : es) {
        const double sx = e.x < f.headCx ? -1 : 1;
        for (int k = 0; k < 2; ++k)
          stroke(cr,
                 line({{e.x + sx * (e.rx * 0.2 + 4 * k), e.y + e.ry * 1.3},
                       {e.x + sx * (e.rx * 0.6 + 4 * k), e.y + e.ry * 2.1}}),
                 {0.85, 0.12, 0.2}, 2.2);
      }
    }
    // Cheeks.
    for (const Eye& e : es)
      fill(cr,
           oval(e.x + (e.x < f.headCx ? -3 : 3), f.mouthY - 4, f.headRx * 0.16, f.headRx * 0.09),
           {1.0, 0.45, 0.5}, 0.3);
  }
}

void drawIrises(cairo_t* cr, const Figure& f, const Traits& t) {
  for (const Eye& e : eyes(f, t)) {
    // Moves iris and pupil 8 percent of the eye's half width towards the nose, mirrored between
    // the eyes.
    const double dx = (e.x < f.headCx ? 1 : -1) * e.rx * 0.08;
    Shape iris = oval(e.x + dx, e.y + e.ry * 0.12, e.rx * 0.74, e.ry * 0.8);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip is 0.6 smaller than the eye, so the iris, which is large enough to reach the rim,
    // does not cover the whole outline drawn by drawFace.
    ellipsePath(cr, e.x, e.y, e.rx - 0.6, e.ry - 0.6);
    cairo_clip(cr);
    fill(cr, iris, {0.95, 0.95, 0.95});
    shadeIn(cr, iris, {0.55, 0.55, 0.55}, 1, 0, -e.ry * 0.5);
    fill(cr, oval(e.x + dx, e.y + e.ry * 0.18, e.rx * 0.36, e.ry * 0.42), {0.12, 0.12, 0.12});
    cairo_restore(cr);
  }
}

// These go to the FrontLeftovers layer, apart from the grey irises. Both eyes have the large light
// at the upper left and the small one at the lower right, not mirrored, as if lit from one side.
void drawEyeLights(cairo_t* cr, const Figure& f, const Traits& t) {
  for (const Eye& e : eyes(f, t)) {
    fill(cr, oval(e.x - e.rx * 0.22, e.y - e.ry * 0.2, e.rx * 0.28, e.ry * 0.24), kWhite);
    fill(cr, oval(e.x + e.rx * 0.25, e.y + e.ry * 0.38, e.rx * 0.12, e.ry * 0.1), kWhite, 0.9);
  }
}

// [hair] --------------------------------------------------------------------

struct HairShapes {
  std::vector<Shape> back;    // behind the head
  std::vector<Shape> fringe;  // over the forehead
  double brow = -0.45;        // face opening line, head units
};

// Returns n + 1 points along an ellipse in head units. Since v grows downwards, angles from -pi to
// 0 run from the left side over the crown to the right. spikes only switches the effect on: with a
// positive value, odd points move out by the share given in spike. With n 11 the run starts on the
// base line and ends on a tip.
std::vector<Point> arcPoints(const Figure& f, double cu, double cv, double ru, double rv, double a0,
                             double a1, int n, double spike = 0, int spikes = 0) {
  std::vector<Point> pts;
  for (int i = 0; i <= n; ++i) {
    const double a = a0 + (a1 - a0) * i / n;
    double r = 1;
    if (spikes > 0) r = (i % 2 == 0) ? 1 : 1 + spike;
    pts.push_back(H(f, cu + std::cos(a) * ru * r, cv + std::sin(a) * rv * r));
  }
  return pts;
}

// Like arcPoints, but with exactly n outer points between n + 1 base points, so the run both
// starts and ends on the base line.
std::vector<Point> bumps(const Figure& f, double cu, double cv, double ru, double rv, double a0,
                         double a1, int n, double depth) {
  std::vector<Point> pts;
  for (int i = 0; i <= n * 2; ++i) {
    const double a = a0 + (a1 - a0) * i / (n * 2);
    const double r = i % 2 ? 1 + depth : 1;
    pts.push_back(H(f, cu + std::cos(a) * ru * r, cv + std::sin(a) * rv * r));
  }
  return pts;
}

// The first list is taken by value, so the caller's own copy stays as it was. The joined order is
// the order of the path, and the second list has to continue where the first one ends or the
// outline crosses itself.
std::vector<Point> cat(std::vector<Point> a, const std::vector<Point>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Straight bangs across the forehead with a toothed lower edge.
Shape bangs(const Figure& f, double bottom, int teeth, double depth, double skew = 0) {
  // The upper edge runs from left to right and the loop comes back from right to left along the
  // teeth, so the outline goes round once. Odd steps hang down to bottom and even ones stop depth
  // higher; an even number of teeth leaves both ends high. teeth is a divisor and must not be
  // zero. skew tilts the lower edge across the forehead.
  std::vector<Point> p = {
      H(f, -0.96, bottom - 0.05), H(f, -0.9, -0.62), H(f, -0.55, -0.95),       H(f, 0, -1.06),
      H(f, 0.55, -0.95),          H(f, 0.9, -0.62),  H(f, 0.96, bottom - 0.05)};
  for (int i = teeth; i >= 0; --i) {
    const double u = -0.92 + 1.84 * i / teeth;
    const double v = (i % 2 ? bottom : bottom - depth) + skew * u;
    p.push_back(H(f, u, v));
  }
  return poly(p);
}

// Parts keep this far from their frame's edge, with room for their outline.
constexpr double kEdgeMargin = 2;
constexpr double kOutlineRoom = 2.5;

// A shape's path taken once in frame coordinates, to be drawn again with its
// points moved.
struct PathStep {
  cairo_path_data_type_t type;
  Point p[3];
  // How many entries of p are in use: one for a move or a line, three for a curve, none for
  // closing the path.
  int points;
};

// Runs the shape on a scratch context without painting; a path is not limited by the surface, so
// one pixel is enough. Transforms that the shape applies and then restores are already worked into
// the copied points, which are therefore plain frame coordinates.
std::vector<PathStep> capturePath(const Shape& s) {
  cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(scratch);
  s(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  std::vector<PathStep> steps;
  // The length in a path header includes the header itself, so a curve has length 4 with three
  // points and a closing step has length 1 with none.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    PathStep step{d->header.type, {}, d->header.length - 1};
    for (int k = 0; k < step.points; ++k) step.p[k] = {d[k + 1].point.x, d[k + 1].point.y};
    steps.push_back(step);
  }
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return steps;
}

// Shapes that would reach the frame's edge, pulled in: on each side, the part
// beyond the head is compressed towards the head until it keeps the margin.
// Shapes that keep it are returned as they are.
std::vector<Shape> keepInFrame(const std::vector<Shape>& shapes, const Figure& f) {
  std::vector<std::vector<PathStep>> paths;
  // The bounds start inverted. An empty list, as a bald head gives, leaves them so, passes the
  // margin test below and comes back unchanged. All shapes are measured together because they must
  // share one squeeze: pieces fitted one by one would come apart. Control points of curves count
  // too, so the measured box can be larger than the visible curve but not smaller.
  double x0 = kFrame, y0 = kFrame, x1 = 0, y1 = 0;
  for (const Shape& s : shapes) {
    paths.push_back(capturePath(s));
    for (const PathStep& step : paths.back()) {
      for (int k = 0; k < step.points; ++k) {
        x0 = std::min(x0, step.p[k].x);
        y0 = std::min(y0, step.p[k].y);
        x1 = std::max(x1, step.p[k].x);
        y1 = std::max(y1, step.p[k].y);
      }
    }
  }
  // Points keep 4.5 from the edge: the margin of 2 and the 2.5 set aside for the outline.
  const double lo = kEdgeMargin + kOutlineRoom, hi = kFrame - lo;
  if (x0 >= lo && y0 >= lo && x1 <= hi && y1 <= hi) return shapes;
  // One side of one axis: points beyond `core` move towards it by `k`.
  struct Squeeze {
    double core, k;
  };
  // Finds the factor that brings the furthest point exactly to the limit. With the head's left
  // edge at 98, hair reaching -12 and the limit at 4.5, the reach is -110 and the room -93.5, so k
  // is 0.85 and the tip lands at 98 - 93.5 = 4.5. Hair that keeps the limit, or does not pass the
  // head's edge at all, gets 1.
  const auto squeeze = [](double core, double extreme, double limit) {
    const double reach = extreme - core;
    return Squeeze{core, reach != 0 && std::abs(limit - core) < std::abs(reach)
                             ? (limit - core) / reach
                             : 1.0};
  };
  const Squeeze left = squeeze(f.headCx - f.headRx, x0, lo);
  const Squeeze right = squeeze(f.headCx + f.headRx, x1, hi);
  const Squeeze top = squeeze(f.headCy - f.headRy, y0, lo);
  const Squeeze bottom = squeeze(f.headCy + f.headRy, y1, hi);
  // Points within the head's box do not move, so hairline and face opening still match. Outside
  // it, distances shrink in proportion from the head's edge, which moves no point at that edge and
  // leaves no jump.
  const auto move = [=](Point p) {
    if (p.x < left.core) p.x = left.core + (p.x - left.core) * left.k;
    if (p.x > right.core) p.x = right.core + (p.x - right.core) * right.k;
    if (p.y < top.core) p.y = top.core + (p.y - top.core) * top.k;
    if (p.y > bottom.core) p.y = bottom.core + (p.y - bottom.core) * bottom.k;
    return p;
  };
  std::vector<Shape> out;
  for (const auto& path : paths) {
    std::vector<PathStep> moved = path;
    for (PathStep& step : moved) {
      for (int k = 0; k < step.points; ++k) step.p[k] = move(step.p[k]);
    }
    // Each new shape owns a copy of its moved steps and no longer needs the shape it came from.
    out.push_back([moved](cairo_t* cr) {
      for (const PathStep& step : moved) {
        switch (step.type) {
          case CAIRO_PATH_MOVE_TO:
            cairo_move_to(cr, step.p[0].x, step.p[0].y);
            break;
          case CAIRO_PATH_LINE_TO:
            cairo_line_to(cr, step.p[0].x, step.p[0].y);
            break;
          case CAIRO_PATH_CURVE_TO:
            cairo_curve_to(cr, step.p[0].x, step.p[0].y, step.p[1].x, step.p[1].y, step.p[2].x,
                           step.p[2].y);
            break;
          case CAIRO_PATH_CLOSE_PATH:
            cairo_close_path(cr);
            break;
        }
      }
    });
  }
  return out;
}

HairShapes hairShapes(const Figure& f, Hair style, int row) {
  // Collects the pieces of one style: the mass behind the head, the fringe over the forehead and
  // the brow line at which the face opens. Everything is in head units. The growth of a
  // transformed form and the fit to the frame at the end apply to the back pieces only, so the
  // fringe keeps its fit to the forehead.
  HairShapes h;
  const double big = f.strong ? 1.12 : 1.0;
  // Both are angles: top is the left side of the head and right the right side, and the way from
  // one to the other passes over the crown.
  const double top = -M_PI, right = 0;
  switch (style) {
    case Hair::Short:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.08, 1.1, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.15), H(f, -0.9, 0.15)})));
      h.fringe.push_back(bangs(f, -0.5, 6, 0.14));
      break;
    case Hair::Spiky: {
      // An odd n ends the arc on a tip: 11 gives six spikes and 13 gives seven. The two points
      // added below close the shape behind the face.
      const int n = f.strong ? 13 : 11;
      auto pts = arcPoints(f, 0, -0.1, 1.12, 1.12, top - 0.15, right + 0.15, n, 0.42 * big, 1);
      pts.push_back(H(f, 0.8, 0.3));
      pts.push_back(H(f, -0.8, 0.3));
      h.back.push_back(poly(pts));
      std::vector<Point> fr = {H(f, -0.98, -0.1), H(f, -0.9, -0.7), H(f, 0, -1.08),
                               H(f, 0.9, -0.7),   H(f, 0.98, -0.1), H(f, 0.7, -0.5),
                               H(f, 0.45, -0.18), H(f, 0.2, -0.52), H(f, -0.1, -0.28),
                               H(f, -0.3, -0.56), H(f, -0.6, -0.2), H(f, -0.72, -0.52)};
      h.fringe.push_back(poly(fr));
      break;
    }
    case Hair::Long:
      h.back.push_back(
          blob({H(f, -1.12, -0.1), H(f, -0.85, -0.95), H(f, 0, -1.14), H(f, 0.85, -0.95),
                H(f, 1.12, -0.1), H(f, 1.2, 1.4), H(f, 1.28, 2.6), H(f, 0.6, 2.75), H(f, 0, 2.6),
                H(f, -0.6, 2.75), H(f, -1.28, 2.6), H(f, -1.2, 1.4)}));
      h.fringe.push_back(
          poly({H(f, -1.0, 0.4), H(f, -0.92, -0.65), H(f, -0.5, -0.98), H(f, 0, -1.06),
                H(f, 0.5, -0.98), H(f, 0.92, -0.65), H(f, 1.0, 0.4), H(f, 0.8, -0.1),
                H(f, 0.62, -0.5), H(f, 0.08, -0.8), H(f, -0.62, -0.5), H(f, -0.8, -0.1)}));
      break;
    case Hair::Ponytail:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.07, 1.08, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      // The tail is a piece of its own beside the cap. Styles with buns, braids or tails are built
      // this way, from overlapping pieces that hairShade and hairSolid later shade and outline as
      // one mass.
      h.back.push_back(blob({H(f, 0.55, -0.95), H(f, 1.25, -0.9), H(f, 1.7, -0.2), H(f, 1.75, 0.9),
                             H(f, 1.5, 1.9), H(f, 1.3, 1.0), H(f, 1.15, 0.0), H(f, 0.8, -0.55)}));
      h.fringe.push_back(bangs(f, -0.45, 4, 0.2, -0.12));
      break;
    case Hair::Crest: {
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.02, 1.03, 1.05, top + 0.2, right - 0.2, 6),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      std::vector<Point> c = {H(f, -0.3, -0.8)};
      for (int i = 0; i <= 6; ++i) {
        const double u = -0.32 + 0.64 * i / 6;
        // Even steps rise to about -1.85 and odd ones fall back to -1.4, apart from a small sine
        // wobble, which makes four points that all lean to the left.
        c.push_back(H(f, u - 0.1, -1.35 - (i % 2 ? 0.05 : 0.5 * big) - 0.1 * std::sin(i * 0.5)));
      }
      c.push_back(H(f, 0.3, -0.8));
      h.back.push_back(poly(c));
      h.fringe.push_back(blob({H(f, -0.3, -0.9), H(f, -0.16, -1.28), H(f, 0.18, -1.3),
                               H(f, 0.3, -0.9), H(f, 0, -0.84)}));
      // A brow higher than the default -0.45 leaves more of the forehead bare.
      h.brow = -0.65;
      break;
    }
    case Hair::Buns:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.07, 1.08, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.15), H(f, -0.9, 0.15)})));
      h.back.push_back(
          oval(H(f, -0.78, -0.92).x, H(f, -0.78, -0.92).y, f.headRx * 0.42, f.headRy * 0.42));
      h.back.push_back(
          oval(H(f, 0.78, -0.92).x, H(f, 0.78, -0.92).y, f.headRx * 0.42, f.headRy * 0.42));
      h.fringe.push_back(bangs(f, -0.42, 6, 0.12));
      break;
    case Hair::Bob:
      h.back.push_back(poly(cat(arcPoints(f, 0, -0.05, 1.15, 1.12, top, right, 12),
                                {H(f, 1.18, 0.85), H(f, -1.18, 0.85)})));
      h.fringe.push_back(
          poly({H(f, -1.02, 0.6), H(f, -0.95, -0.6), H(f, -0.5, -0.98), H(f, 0, -1.06),
                H(f, 0.5, -0.98), H(f, 0.95, -0.6), H(f, 1.02, 0.6), H(f, 0.86, 0.6),
                H(f, 0.82, -0.38), H(f, -0.82, -0.38), H(f, -0.86, 0.6)}));
      h.brow = -0.4;
      break;
    case Hair::Curly:
      h.back.push_back(blob(cat(bumps(f, 0, -0.12, 1.15, 1.12, top - 0.2, right + 0.2, 7, 0.12),
                                {H(f, 0.95, 0.6), H(f, -0.95, 0.6)})));
      // The first five points make the upper edge from left to right. Positive angles lie on the
      // lower half of the ellipse and run from right to left, so the bumps carry the outline back
      // to its start.
      h.fringe.push_back(blob(cat(
          {H(f, -0.95, -0.2), H(f, -0.8, -0.8), H(f, 0, -1.06), H(f, 0.8, -0.8), H(f, 0.95, -0.2)},
          bumps(f, 0, -0.78, 0.88, 0.3, 0.2, M_PI - 0.2, 4, 0.35))));
      break;
    case Hair::Afro:
      h.back.push_back(blob(bumps(f, 0, -0.45, 1.6 * big, 1.25 * big, 0, 2 * M_PI, 11, 0.07)));
      h.fringe.push_back(blob(cat({H(f, -0.95, -0.25), H(f, -0.8, -0.85), H(f, 0, -1.08),
                                   H(f, 0.8, -0.85), H(f, 0.95, -0.25)},
                                  bumps(f, 0, -0.72, 0.9, 0.25, 0.2, M_PI - 0.2, 5, 0.3))));
      break;
    case Hair::Swept:
      h.back.push_back(
          blob({H(f, -1.08, 0.1), H(f, -1.05, -0.6), H(f, -0.5, -1.12), H(f, 0.4, -1.22),
                H(f, 1.35, -1.05), H(f, 1.1, -0.6), H(f, 1.08, 0.1)}));
      h.fringe.push_back(
          blob({H(f, -0.96, -0.25), H(f, -0.82, -0.8), H(f, -0.1, -1.1), H(f, 1.0, -1.02),
                H(f, 0.98, -0.15), H(f, 0.7, -0.36), H(f, 0.1, -0.55), H(f, -0.55, -0.6)}));
      break;
    case Hair::Twintails:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.07, 1.08, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      for (int s = -1; s <= 1; s += 2)
        h.back.push_back(blob({H(f, s * 0.8, -0.75), H(f, s * 1.35, -0.6), H(f, s * 1.65, 0.4),
                               H(f, s * 1.6, 1.6), H(f, s * 1.35, 2.3), H(f, s * 1.22, 1.3),
                               H(f, s * 1.05, 0.2)}));
      h.fringe.push_back(bangs(f, -0.4, 8, 0.1));
      break;
    case Hair::Braid:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.07, 1.08, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      for (int i = 0; i < 6; ++i) {
        // Each link sits 0.42 below the last but is 0.52 high, so neighbours overlap and form one
        // braid. Its half width narrows from 0.24 to 0.18 towards the end.
        const Point p = H(f, 1.0 + 0.05 * i, 0.45 + 0.42 * i);
        h.back.push_back(oval(p.x, p.y, f.headRx * (0.24 - 0.012 * i), f.headRy * 0.26));
      }
      h.fringe.push_back(
          poly({H(f, -0.96, -0.1), H(f, -0.9, -0.66), H(f, -0.45, -0.98), H(f, 0.05, -1.06),
                H(f, 0.55, -0.96), H(f, 0.92, -0.62), H(f, 0.96, -0.1), H(f, 0.75, -0.45),
                H(f, 0.12, -0.72), H(f, -0.7, -0.48)}));
      break;
    case Hair::Shaggy: {
      auto pts = arcPoints(f, 0, -0.05, 1.16, 1.16, top - 0.3, right + 0.3, 13, 0.16, 1);
      pts.push_back(H(f, 1.1, 1.0));
      pts.push_back(H(f, 0.7, 0.7));
      pts.push_back(H(f, -0.7, 0.7));
      pts.push_back(H(f, -1.1, 1.0));
      h.back.push_back(poly(pts));
      std::vector<Point> fr = {H(f, -0.98, 0.0), H(f, -0.9, -0.7), H(f, 0, -1.08), H(f, 0.9, -0.7),
                               H(f, 0.98, 0.0)};
      for (int i = 8; i >= 0; --i)
        fr.push_back(H(f, -0.9 + 1.8 * i / 8, (i % 2 ? -0.3 : -0.55) + 0.05 * std::sin(i * 1.7)));
      h.fringe.push_back(poly(fr));
      break;
    }
    case Hair::Topknot:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.03, 1.04, 1.05, top + 0.15, right - 0.15, 8),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      h.back.push_back(oval(H(f, 0, -1.3).x, H(f, 0, -1.3).y, f.headRx * 0.36, f.headRy * 0.32));
      h.fringe.push_back(
          poly({H(f, -0.95, -0.3), H(f, -0.85, -0.75), H(f, 0, -1.04), H(f, 0.85, -0.75),
                H(f, 0.95, -0.3), H(f, 0.5, -0.66), H(f, -0.5, -0.66)}));
      h.brow = -0.6;
      break;
    case Hair::Wavy: {
      std::vector<Point> pts = {H(f, -1.12, -0.1), H(f, -0.85, -0.95), H(f, 0, -1.14),
                                H(f, 0.85, -0.95), H(f, 1.12, -0.1)};
      // Waves go down the right side for i 0 to 4 and, in the second loop, up the left side for 4
      // to 0, so the outline goes round once. Odd points stand out by a further 0.2.
      for (int i = 0; i < 5; ++i) pts.push_back(H(f, 1.15 + (i % 2 ? 0.2 : 0), 0.4 + 0.45 * i));
      pts.push_back(H(f, 0.5, 2.2));
      pts.push_back(H(f, -0.5, 2.2));
      for (int i = 4; i >= 0; --i) pts.push_back(H(f, -1.15 - (i % 2 ? 0.2 : 0), 0.4 + 0.45 * i));
      h.back.push_back(blob(pts));
      h.fringe.push_back(
          blob({H(f, -0.98, -0.1), H(f, -0.85, -0.8), H(f, 0.1, -1.08), H(f, 0.88, -0.78),
                H(f, 0.98, -0.1), H(f, 0.55, -0.5), H(f, 0.0, -0.72), H(f, -0.6, -0.55)}));
      break;
    }
    case Hair::Flattop:
      h.back.push_back(poly({H(f, -1.02, 0.1), H(f, -1.06, -1.05), H(f, -0.9, -1.5 * big),
                             H(f, 0.9, -1.5 * big), H(f, 1.06, -1.05), H(f, 1.02, 0.1)}));
      h.fringe.push_back(poly({H(f, -0.96, -0.45), H(f, -0.98, -1.0), H(f, 0.98, -1.0),
                               H(f, 0.96, -0.45), H(f, 0.6, -0.62), H(f, -0.6, -0.62)}));
      h.brow = -0.55;
      break;
    case Hair::Quiff:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.07, 1.08, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.15), H(f, -0.9, 0.15)})));
      h.fringe.push_back(blob({H(f, -0.95, -0.35), H(f, -0.8, -0.9), H(f, -0.4, -1.3),
                               H(f, 0.3, -1.55 * big), H(f, 1.05, -1.3), H(f, 0.92, -0.9),
                               H(f, 0.95, -0.4), H(f, 0.5, -0.68), H(f, -0.4, -0.62)}));
      h.brow = -0.55;
      break;
    case Hair::Bowl:
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.08, 1.12, 1.12, top + 0.05, right - 0.05, 10),
                                {H(f, 1.08, 0.05), H(f, -1.08, 0.05)})));
      h.fringe.push_back(poly(cat(arcPoints(f, 0, -0.06, 1.06, 1.02, top + 0.02, right - 0.02, 12),
                                  {H(f, 1.04, -0.2), H(f, -1.04, -0.2)})));
      h.brow = -0.2;
      break;
    case Hair::Bald:
      // Adds no shapes at all, so callers meet empty lists here. The brow lies above the crown,
      // which opens the whole face.
      h.brow = -1.2;
      break;
    case Hair::Helmet: {
      h.back.push_back(blob(cat(arcPoints(f, 0, 0.0, 1.14, 1.16, top, right, 10),
                                {H(f, 1.14, 0.3), H(f, -1.14, 0.3)})));
      h.brow = -0.3;
      break;
    }
    case Hair::Hood:
      h.back.push_back(blob({H(f, -1.3, 0.9), H(f, -1.32, -0.3), H(f, -0.9, -1.15), H(f, 0, -1.3),
                             H(f, 0.9, -1.15), H(f, 1.32, -0.3), H(f, 1.3, 0.9), H(f, 0.6, 1.3),
                             H(f, -0.6, 1.3)}));
      h.brow = -0.55;
      break;
    case Hair::Flame: {
      std::vector<Point> pts = {H(f, -1.0, 0.2)};
      for (int i = 0; i <= 8; ++i) {
        const double a = -M_PI + M_PI * i / 8;
        // Even steps are the tongues, 1.55 to 1.8 long depending on the row, and odd steps the
        // valleys at 1.1, which makes five tongues over the head.
        const double r = i % 2 ? 1.1 : 1.55 + 0.25 * jit(row, 30 + i);
        pts.push_back(
            H(f, std::cos(a) * r * 1.0, -0.2 + std::sin(a) * r * 1.05 - (i % 2 ? 0 : 0.15)));
      }
      pts.push_back(H(f, 1.0, 0.2));
      h.back.push_back(blob(pts));
      h.brow = -0.55;
      break;
    }
    case Hair::Leafy:
      for (int i = 0; i < 7; ++i) {
        // Spreads seven leaves evenly over the crown, half a step in from each side. Each leaf
        // points away from the head along this angle; adding 1.57, about a quarter turn, gives the
        // direction of its width.
        const double a = -M_PI + M_PI * (i + 0.5) / 7;
        const Point c = H(f, std::cos(a) * 1.0, -0.1 + std::sin(a) * 1.02);
        const double ang = a;
        const double len = f.headRx * 0.62, wid = f.headRx * 0.3;
        h.back.push_back(
            blob({{c.x - std::cos(ang) * len * 0.3, c.y - std::sin(ang) * len * 0.3},
                  {c.x + std::cos(ang + 1.57) * wid, c.y + std::sin(ang + 1.57) * wid},
                  {c.x + std::cos(ang) * len, c.y + std::sin(ang) * len},
                  {c.x - std::cos(ang + 1.57) * wid, c.y - std::sin(ang + 1.57) * wid}}));
      }
      h.brow = -0.55;
      break;
    case Hair::Crystal: {
      h.back.push_back(blob(cat(arcPoints(f, 0, -0.05, 1.05, 1.06, top + 0.1, right - 0.1, 8),
                                {H(f, 0.9, 0.1), H(f, -0.9, 0.1)})));
      for (int i = 0; i < 5; ++i) {
        const double u = -0.7 + 0.35 * i;
        // Shards differ in height from 0.55 to 0.9 by row and place, so they look uneven yet come
        // out the same in both the fill and the shadow layer.
        const double hgt = 0.55 + 0.35 * jit(row, 40 + i);
        h.back.push_back(poly(
            {H(f, u - 0.18, -0.8), H(f, u, -0.95 - hgt), H(f, u + 0.18, -0.8), H(f, u, -0.6)}));
      }
      h.brow = -0.55;
      break;
    }
  }
  if (f.strong) {
    // A transformed form wears its own hair grown: fuller and lifted.
    const double k = 1.2, cx = f.headCx, cy = f.headCy + f.headRy * 0.2;
    for (Shape& s : h.back) {
      // The old shape is captured by value. A reference would make the new shape call itself
      // without end. Scaling is about a point a little below the head's centre, so the hair mostly
      // rises: a crown at -1.14 moves to 0.2 - 1.34 * 1.2 = -1.408.
      s = [s, k, cx, cy](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -cx, -cy);
        s(cr);
        cairo_restore(cr);
      };
    }
  }
  // Has to follow the growth above, which can push tips out of the frame.
  h.back = keepInFrame(h.back, f);
  return h;
}

// A close crop over the top of the head, for a head whose own hair is not drawn.
Shape cropShape(const Figure& f) {
  return [=](cairo_t* cr) {
    // The angle is 30 degrees, so the arc goes over the crown between the two points at height
    // -0.5. The curve then returns from right to left with its control points at -0.62, which
    // arches the hairline upwards, and ends where the arc began.
    const double a = std::asin(0.5);
    cairo_save(cr);
    cairo_translate(cr, f.headCx, f.headCy);
    cairo_scale(cr, f.headRx * 0.99, f.headRy * 1.01);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI + a, 2 * M_PI - a);
    cairo_curve_to(cr, 0.5, -0.62, -0.5, -0.62, -std::cos(a), -0.5);
    cairo_close_path(cr);
    cairo_restore(cr);
  };
}

// These are the styles for which hairShapes gives no fringe. levelHair uses the test to leave
// their shapes out of the golden hair, where a helmet or leaves would be painted gold. A new style
// without a fringe belongs here too.
bool isCovering(Hair s) {
  return s == Hair::Bald || s == Hair::Helmet || s == Hair::Hood || s == Hair::Flame ||
         s == Hair::Leafy || s == Hair::Crystal;
}

// Full colour of an untinted part.
Rgb accentOf(const Traits& t) {
  // Takes the accent, then the main colour, then a fixed brown. Zero means no accent, while a
  // missing main colour is marked by kAbsent.
  if (t.accent) return rgb(t.accent);
  if (uses(t.main)) return rgb(t.main);
  return rgb(0x8A6A4A);
}

// Tinted hair fill: white with soft grey strands.
void hairFill(cairo_t* cr, const std::vector<Shape>& shapes, const Figure& f) {
  // All pieces use the same nine strand lines, each clipped to its own piece, so strands run on
  // from one piece into the next. They start across the crown and spread downwards, the outermost
  // by 28. The same fill serves fringes and facial hair.
  for (const Shape& s : shapes) {
    fill(cr, s, kWhite);
    cairo_save(cr);
    cairo_new_path(cr);
    s(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.84, 0.84, 0.84);
    cairo_set_line_width(cr, 1.6);
    for (int i = -4; i <= 4; ++i) {
      const Point a = H(f, i * 0.22, -1.0);
      cairo_move_to(cr, a.x, a.y);
      cairo_curve_to(cr, a.x + i * 4, a.y + f.headRy * 0.6, a.x + i * 6, a.y + f.headRy * 1.2,
                     a.x + i * 7, a.y + f.headRy * 2.6);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// Shading and outline of the hair as one mass: the pieces of a style (and a
// form's grown hair) show no seams where they overlap.
void hairShade(cairo_t* cr, const std::vector<Shape>& shapes, Rgb ink) {
  // The outline comes last so that neither the dark nor the light pass is painted over it.
  shadeUnion(cr, shapes, kShadowInk, 0.38, 6, 7);
  shadeUnion(cr, shapes, kWhite, 0.4, -3, -3);
  unionOutline(cr, shapes, ink, 1.5);
}

// Untinted hair drawn in full colour.
void hairSolid(cairo_t* cr, const std::vector<Shape>& shapes, Rgb c, Hair style) {
  for (const Shape& s : shapes) fill(cr, s, c);
  // Flames get a yellow core before the common shading, which then works on both colours.
  if (style == Hair::Flame) {
    shadeUnion(cr, shapes, {1.0, 0.92, 0.35}, 0.85, 0, 9);
  }
  if (style == Hair::Helmet) {
    for (const Shape& s : shapes) {
      cairo_save(cr);
      cairo_new_path(cr);
      s(cr);
      cairo_clip(cr);
      fill(
          cr, [](cairo_t* c2) { cairo_rectangle(c2, 0, 0, 256, 256); }, c);
      cairo_restore(cr);
    }
  }
  shadeUnion(cr, shapes, shade(c, 0.55), 0.8, 6, 7);
  shadeUnion(cr, shapes, mix(c, kWhite, 0.6), 0.7, -3, -3);
  unionOutline(cr, shapes, mix(kInk, shade(c, 0.3), 0.3), 1.5);
  // Leaves and shards keep the lines between them.
  if (style == Hair::Leafy || style == Hair::Crystal) {
    for (const Shape& s : shapes) stroke(cr, s, mix(kInk, shade(c, 0.3), 0.3), 1.2, 0.6);
  }
}

// Level hair: golden, bolder at each level, long at level 3.
std::vector<Shape> levelHair(const Figure& f, int level, int row, bool mane) {
  std::vector<Shape> out;
  // Smooth styles keep their outline under shorter golden points; spiky ones
  // burst out.
  const Hair style = traits(row).hair;
  const bool smooth = style == Hair::Long || style == Hair::Wavy || style == Hair::Bob ||
                      style == Hair::Twintails || style == Hair::Braid || style == Hair::Ponytail ||
                      style == Hair::Swept || style == Hair::Curly || style == Hair::Afro ||
                      style == Hair::Buns || style == Hair::Bowl;
  // Number of golden points: 7, 9 and 11 at levels 1 to 3 for smooth styles, 9, 11 and 13 for the
  // others. Their length grows from 0.38 to 0.54 and 0.7, of which smooth styles keep 55 percent.
  const int n = (smooth ? 5 : 7) + 2 * level;
  const double len = (0.22 + 0.16 * level) * (smooth ? 0.55 : 1.0);
  std::vector<Point> pts;
  // The sweep widens with the level, so the spikes reach further down beside the face: 0.45
  // radians below the horizontal on each side at level 1 and 0.65 at level 3.
  const double a0 = -M_PI - 0.35 - 0.1 * level, a1 = 0.35 + 0.1 * level;
  for (int i = 0; i <= n * 2; ++i) {
    const double a = a0 + (a1 - a0) * i / (n * 2);
    const double r = i % 2 ? 1.1 + len + 0.12 * jit(row, 50 + i) : 1.08;
    pts.push_back(H(f, std::cos(a) * r, -0.1 + std::sin(a) * r * 1.05));
  }
  // Either branch continues from the right end of the spikes and comes back up at the left, which
  // keeps the whole a single outline. Only the layers behind the body ask for the mane.
  if (level == 3 && mane) {
    // A long mane down the back.
    pts.push_back(H(f, 1.5, 1.4));
    pts.push_back(H(f, 1.25, 2.0));
    pts.push_back(H(f, 1.45, 2.8));
    pts.push_back(H(f, 0.9, 2.5));
    pts.push_back(H(f, 0.7, 3.3));
    pts.push_back(H(f, 0.2, 2.7));
    pts.push_back(H(f, -0.2, 2.7));
    pts.push_back(H(f, -0.7, 3.3));
    pts.push_back(H(f, -0.9, 2.5));
    pts.push_back(H(f, -1.45, 2.8));
    pts.push_back(H(f, -1.25, 2.0));
    pts.push_back(H(f, -1.5, 1.4));
  } else {
    pts.push_back(H(f, 0.85, 0.35));
    pts.push_back(H(f, -0.85, 0.35));
  }
  out.push_back(poly(pts));
  // The character's own hair shape shows through the golden spikes.
  if (!isCovering(style)) {
    // Pieces of the style join the list as they are, already grown for a transformed form, and are
    // gilded together with the spikes.
    const HairShapes own = hairShapes(f, style, row);
    out.insert(out.end(), own.back.begin(), own.back.end());
  }
  // A second fit is needed because the spikes are new; it moves spikes and own hair by the same
  // squeeze, so they stay together.
  return keepInFrame(out, f);
}

Shape levelFringe(const Figure& f, int level) {
  std::vector<Point> fr = {H(f, -0.98, -0.05), H(f, -0.95, -0.72), H(f, 0, -1.1), H(f, 0.95, -0.72),
                           H(f, 0.98, -0.05)};
  // Gives 6, 7 and 8 steps at levels 1 to 3. At level 2 the count is odd, so the right end hangs
  // down while the left one stays high. The hanging points stop a little higher at each level,
  // from -0.34 to -0.42, which leaves more of the eyes free.
  const int n = 5 + level;
  for (int i = n; i >= 0; --i) {
    const double u = -0.85 + 1.7 * i / n;
    fr.push_back(H(f, u, i % 2 ? -0.3 - 0.04 * level : -0.62));
  }
  return poly(fr);
}

void goldSolid(cairo_t* cr, const std::vector<Shape>& shapes, int level) {
  const Rgb base = mix(kGold, {1, 0.96, 0.6}, 0.1 * level);
  for (const Shape& s : shapes) fill(cr, s, base);
  shadeUnion(cr, shapes, {0.85, 0.52, 0.06}, 0.85, 6, 8);
  shadeUnion(cr, shapes, {1, 0.99, 0.82}, 0.85, -3, -4);
  unionOutline(cr, shapes, {0.42, 0.24, 0.04}, 1.5);
}

// [extras] ------------------------------------------------------------------

std::vector<Shape> facialShapes(const Figure& f, Face face, int level) {
  const double mx = f.headCx, my = f.mouthY, rx = f.headRx, ry = f.headRy;
  // Growth is 1 below level 2, 1.3 at level 2 and 1.45 at level 3. It is applied to the outer
  // points of a shape and not to those near the mouth, so a beard grows outwards and downwards
  // without closing over the mouth.
  const double g = level >= 2 ? 1.0 + 0.15 * level : 1.0;
  std::vector<Shape> out;
  switch (face) {
    case Face::Shaven:
      break;
    case Face::Moustache:
      for (int s = -1; s <= 1; s += 2)
        out.push_back(blob({{mx, my - 7},
                            {mx + s * rx * 0.32 * g, my - 9},
                            {mx + s * rx * 0.55 * g, my - 2},
                            {mx + s * rx * 0.5 * g, my + 1},
                            {mx + s * rx * 0.28, my - 3},
                            {mx, my - 2}}));
      break;
    case Face::Beard:
      // Listed from the left cheek along the upper edge, which passes 7 below the mouth line at
      // the centre, to the right cheek, and back round the chin.
      out.push_back(blob({{mx - rx * 0.92, my - ry * 0.45},
                          {mx - rx * 0.5, my - 4},
                          {mx, my + 7},
                          {mx + rx * 0.5, my - 4},
                          {mx + rx * 0.92, my - ry * 0.45},
                          {mx + rx * 0.7, my + ry * 0.5 * g},
                          {mx, my + ry * 0.78 * g},
                          {mx - rx * 0.7, my + ry * 0.5 * g}}));
      break;
    case Face::Goatee:
      // A pointed chin beard joined to a thin moustache, clear of the mouth.
      out.push_back(poly({{mx - rx * 0.28, my + ry * 0.3},
                          {mx + rx * 0.28, my + ry * 0.3},
                          {mx + rx * 0.2, my + ry * 0.5 * g},
                          {mx, my + ry * 0.9 * g},
                          {mx - rx * 0.2, my + ry * 0.5 * g}}));
      for (int s = -1; s <= 1; s += 2)
        out.push_back(blob({{mx, my - 8},
                            {mx + s * rx * 0.38, my - 8},
                            {mx + s * rx * 0.46, my - 1},
                            {mx + s * rx * 0.32, my - 4},
                            {mx, my - 4}}));
      break;
    case Face::Mutton:
      // Side whiskers down the cheeks' edge, from below the eyes.
      for (int s = -1; s <= 1; s += 2)
        out.push_back(blob({{mx + s * rx * 0.98, my - ry * 0.32},
                            {mx + s * rx * 1.0, my - ry * 0.02},
                            {mx + s * rx * 0.58 * g, my + 6},
                            {mx + s * rx * 0.42, my - 1},
                            {mx + s * rx * 0.84, my - ry * 0.16}}));
      out.push_back(blob({{mx, my - 7},
                          {mx + rx * 0.4, my - 7},
                          {mx + rx * 0.45, my - 2},
                          {mx, my - 3},
                          {mx - rx * 0.45, my - 2},
                          {mx - rx * 0.4, my - 7}}));
      break;
    case Face::LongBeard:
      out.push_back(blob({{mx - rx * 0.9, my - ry * 0.5},
                          {mx - rx * 0.45, my - 5},
                          {mx, my + 6},
                          {mx + rx * 0.45, my - 5},
                          {mx + rx * 0.9, my - ry * 0.5},
                          {mx + rx * 0.75, my + ry * 0.9 * g},
                          {mx + rx * 0.2, my + ry * 1.9 * g},
                          {mx, my + ry * 2.05 * g},
                          {mx - rx * 0.2, my + ry * 1.9 * g},
                          {mx - rx * 0.75, my + ry * 0.9 * g}}));
      for (int s = -1; s <= 1; s += 2)
        out.push_back(blob({{mx, my - 7},
                            {mx + s * rx * 0.35, my - 9},
                            {mx + s * rx * 0.55, my},
                            {mx + s * rx * 0.25, my - 2}}));
      break;
  }
  return out;
}

void drawTail(cairo_t* cr, const Figure& f, Tail tail, Rgb c) {
  const Box b = tailBox(f);
  const double x = b.x + b.w / 2.0, y = b.y + b.w / 2.0;
  // Tails are drawn in units of their own from a root point. The first term fits them to the box,
  // the second keeps them inside the frame: the longest reaches 105 units, so x + 106 * s stays at
  // 250 or less. With the root at x 180 the second term is 70 / 106 = 0.66 and wins over 0.8 for a
  // box 40 wide.
  const double s = std::min(b.w / 40.0 * 0.8, (250 - x) / 106);
  // P refers to local variables, so shapes that carry a copy of it must be drawn before this
  // function returns, as they are here.
  auto P = [&](double u, double v) { return Point{x + u * s, y + v * s}; };
  switch (tail) {
    case Tail::NoTail:
      break;
    case Tail::Cat: {
      Shape sh = [=](cairo_t* c2) {
        const Point a = P(0, 0), b1 = P(55, 10), b2 = P(70, -40), e = P(52, -70);
        cairo_move_to(c2, a.x, a.y - 4 * s);
        cairo_curve_to(c2, b1.x, b1.y - 6 * s, b2.x - 6 * s, b2.y, e.x - 5 * s, e.y);
        cairo_arc(c2, e.x, e.y, 5 * s, M_PI, 0);
        cairo_curve_to(c2, b2.x + 6 * s, b2.y, b1.x, b1.y + 6 * s, a.x, a.y + 4 * s);
        cairo_close_path(c2);
      };
      solid(cr, sh, c);
      break;
    }
    case Tail::Fox: {
      Shape sh =
          blob({P(-2, -6), P(40, -30), P(80, -60), P(95, -40), P(82, -8), P(50, 14), P(8, 8)});
      solid(cr, sh, c);
      cairo_save(cr);
      cairo_new_path(cr);
      sh(cr);
      cairo_clip(cr);
      fill(cr, oval(P(92, -48).x, P(92, -48).y, 18 * s, 16 * s), {0.98, 0.97, 0.95});
      cairo_restore(cr);
      // The pale tip was painted over the inner half of the outline, so the outline is stroked
      // once more.
      stroke(cr, sh, kInk, kLine);
      break;
    }
    case Tail::Lizard:
      solid(cr,
            blob({P(-4, -10), P(40, -4), P(85, 22), P(105, 36), P(80, 34), P(36, 20), P(-4, 12)}),
            c);
      break;
    case Tail::Devil: {
      Shape sh = [=](cairo_t* c2) {
        const Point a = P(0, 0), e = P(70, -50);
        cairo_move_to(c2, a.x, a.y - 3 * s);
        cairo_curve_to(c2, P(50, 0).x, P(50, 0).y - 3 * s, P(55, -30).x, P(55, -30).y, e.x - 3 * s,
                       e.y);
        cairo_line_to(c2, e.x + 3 * s, e.y + 2 * s);
        cairo_curve_to(c2, P(60, -28).x, P(60, -28).y, P(50, 6).x, P(50, 6).y, a.x, a.y + 3 * s);
        cairo_close_path(c2);
      };
      solid(cr, sh, c);
      // Drawn after the tail, so the spade covers its thin end.
      solid(cr, poly({P(60, -48), P(78, -72), P(84, -44), P(72, -46)}), c);
      break;
    }
    case Tail::Cable: {
      Shape sh = [=](cairo_t* c2) {
        cairo_move_to(c2, P(0, 0).x, P(0, 0).y);
        cairo_curve_to(c2, P(50, 30).x, P(50, 30).y, P(80, 0).x, P(80, 0).y, P(90, -30).x,
                       P(90, -30).y);
      };
      // The dark stroke is 2.4 wider than the grey one laid over it, which leaves a border of 1.2
      // on each side.
      stroke(cr, sh, kInk, 8 * s + 2.4);
      stroke(cr, sh, {0.35, 0.36, 0.42}, 8 * s);
      solid(cr, rrect(P(84, -44).x, P(84, -44).y, 14 * s, 16 * s, 3), {0.9, 0.72, 0.2});
      break;
    }
  }
}

void drawWings(cairo_t* cr, const Figure& f, Wings w, Rgb c) {
  const Box b = wingBox(f);
  const double x = b.x + b.w / 2.0, y = b.y + b.w * 0.4;
  // The second term holds the left wing in the frame: the widest design reaches 84 units, and x -
  // 86 * s stays at 4 or more. The right wing has the same scale, so the pair stays symmetrical.
  const double s = std::min(b.w / 60.0, (x - 4) / 86);
  // Mirroring happens inside P through side, so each design is written once, for the right wing.
  for (int side = -1; side <= 1; side += 2) {
    auto P = [&](double u, double v) { return Point{x + side * u * s, y + v * s}; };
    switch (w) {
      case Wings::NoWings:
        break;
      case Wings::Feather: {
        // Feathers go from the lowest and palest, k 3, to the topmost at k 0, each covering the
        // upper edge of the one before.
        for (int k = 3; k >= 0; --k) {
          solid(cr,
                blob({P(0, 0), P(30 + 10 * k, -40 + 6 * k), P(78 - 4 * k, -46 + 14 * k),
                      P(70 - 6 * k, 0 + 14 * k), P(20, 20)}),
                mix(c, kWhite, 0.15 * k));
        }
        break;
      }
      case Wings::Bat:
        solid(cr,
              poly({P(0, -4), P(40, -44), P(84, -36), P(70, -10), P(76, 12), P(52, 2), P(40, 24),
                    P(24, 6), P(4, 16)}),
              mix(c, {0.2, 0.12, 0.26}, 0.55));
        break;
      case Wings::Fairy: {
        Shape up = blob({P(0, 0), P(30, -46), P(64, -50), P(58, -16)});
        Shape lo = blob({P(0, 4), P(44, 10), P(46, 36), P(20, 32)});
        for (const Shape& sh : {up, lo}) {
          fill(cr, sh, mix(c, kWhite, 0.4), 0.7);
          shadeIn(cr, sh, shade(c, 0.7), 0.5, 5, 5);
          stroke(cr, sh, shade(c, 0.45), 1.8);
        }
        break;
      }
      case Wings::Jet:
        // Thrusters beside the shoulders, each with its flame.
        solid(cr, poly({P(42, 26), P(50, 46), P(58, 26)}), {1.0, 0.62, 0.18});
        // A rectangle grows to the right from its x, also on the mirrored side. The left thruster
        // therefore starts at its outer edge, unit 62, and the right one at its inner edge, unit
        // 38; both cover 38 to 62.
        solid(cr, rrect(P(side < 0 ? 62 : 38, -34).x, P(0, -34).y, 24 * s, 60 * s, 7), c);
        fill(cr, rrect(P(side < 0 ? 58 : 42, -24).x, P(0, -24).y, 16 * s, 6 * s, 2), shade(c, 0.6));
        break;
    }
  }
}

void drawCape(cairo_t* cr, const Figure& f, Cape cape, Rgb c) {
  if (cape == Cape::NoCape) return;
  const Box b = capeBox(f);
  const double x = b.x, y = b.y, w = b.w;
  const double len = cape == Cape::ShortCape ? b.h * 0.55 : b.h;
  // The hem sticks out by 0.3 of the width on each side, so it is 1.6 times as wide as the
  // shoulders. The tattered hem and the fold lines below use the same 1.6 and must change with it.
  std::vector<Point> pts = {{x + 4, y}, {x + w - 4, y}, {x + w + w * 0.3, y + len}};
  if (cape == Cape::TatteredCape) {
    for (int i = 1; i < 8; ++i)
      pts.push_back({x + w + w * 0.3 - (w * 1.6) * i / 8, y + len - (i % 2 ? 12 : 0)});
  }
  pts.push_back({x - w * 0.3, y + len});
  Shape sh = poly(pts);
  const Rgb inner = shade(c, 0.7);
  fill(cr, sh, c);
  shadeIn(cr, sh, inner, 0.8, 8, 0);
  for (int i = 1; i < 4; ++i)
    stroke(cr, line({{x + w * i / 4.0, y + 10}, {x - w * 0.3 + w * 1.6 * i / 4.0, y + len - 4}}),
           shade(c, 0.6), 1.5, 0.6);
  stroke(cr, sh, mix(kInk, shade(c, 0.3), 0.3), kLine);
}

void drawTopper(cairo_t* cr, const Figure& f, Topper t, Rgb accent, int row) {
  switch (t) {
    case Topper::NoTopper:
      break;
    case Topper::Horns:
      for (int s = -1; s <= 1; s += 2)
        solid(cr,
              blob({H(f, s * 0.45, -0.78), H(f, s * 0.95, -1.05), H(f, s * 1.25, -1.6),
                    H(f, s * 1.05, -1.1), H(f, s * 0.7, -0.62)}),
              {0.93, 0.88, 0.76});
      break;
    case Topper::Crown: {
      std::vector<Point> p = {H(f, -0.6, -0.86)};
      // Even steps are the tips and odd ones the notches, which gives three tips.
      for (int i = 0; i <= 4; ++i) p.push_back(H(f, -0.6 + 0.3 * i, i % 2 ? -1.15 : -1.5));
      p.push_back(H(f, 0.6, -0.86));
      solid(cr, poly(p), {0.98, 0.8, 0.22});
      fill(cr, oval(H(f, 0, -1.0).x, H(f, 0, -1.0).y, 3.5, 3.5), {0.85, 0.15, 0.3});
      break;
    }
    case Topper::Bow: {
      const Point c = H(f, 0.62, -0.95);
      for (int s = -1; s <= 1; s += 2)
        solid(cr, blob({c, {c.x + s * 18, c.y - 12}, {c.x + s * 20, c.y + 10}}), accent);
      solid(cr, oval(c.x, c.y, 5, 5), shade(accent, 0.85));
      break;
    }
    case Topper::Antenna:
      for (int s = -1; s <= 1; s += 2) {
        const Point a = H(f, s * 0.3, -0.95), b = H(f, s * 0.55, -1.6);
        stroke(cr, line({a, b}), kInk, 4.2);
        stroke(cr, line({a, b}), {0.6, 0.62, 0.68}, 2.2);
        solid(cr, oval(b.x, b.y, 5, 5), {1.0, 0.35, 0.3});
      }
      break;
    case Topper::Ears:
      for (int s = -1; s <= 1; s += 2) {
        solid(cr, poly({H(f, s * 0.3, -0.9), H(f, s * 0.85, -1.55), H(f, s * 0.95, -0.55)}),
              accent);
        fill(cr, poly({H(f, s * 0.45, -0.88), H(f, s * 0.8, -1.3), H(f, s * 0.84, -0.7)}),
             {1.0, 0.72, 0.75});
      }
      break;
    case Topper::Flower: {
      const Point c = H(f, -0.7, -0.8);
      const Rgb petal = jit(row, 60) > 0.5 ? Rgb{1, 0.6, 0.75} : Rgb{1, 0.95, 0.5};
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        solid(cr, oval(c.x + std::cos(a) * 7, c.y + std::sin(a) * 7, 6, 6), petal, 1.6);
      }
      solid(cr, oval(c.x, c.y, 4.5, 4.5), {1.0, 0.75, 0.2}, 1.4);
      break;
    }
    case Topper::Goggles:
      solid(cr, rrect(H(f, -1.0, -0.72).x, H(f, 0, -0.72).y, 2 * f.headRx, 7, 3),
            {0.35, 0.25, 0.2});
      for (int s = -1; s <= 1; s += 2)
        solid(cr, oval(H(f, s * 0.42, -0.62).x, H(f, 0, -0.62).y, f.headRx * 0.3, f.headRx * 0.26),
              {0.55, 0.85, 0.95});
      break;
    case Topper::Cap:
      // The extra point at 1.5 lies far to the right of the head, so closing the dome through it
      // forms the peak of the cap.
      solid(cr, blob(cat(arcPoints(f, 0, -0.55, 0.98, 0.62, -M_PI, 0, 8), {H(f, 1.5, -0.5)})),
            accent);
      stroke(cr, line({H(f, -0.98, -0.5), H(f, 1.5, -0.5)}), kInk, 2);
      break;
    case Topper::Band:
      solid(cr, poly({H(f, -1.02, -0.62), H(f, 1.02, -0.62), H(f, 1.0, -0.42), H(f, -1.0, -0.42)}),
            uses(traits(row).xcolor) ? rgb(traits(row).xcolor) : Rgb{0.85, 0.2, 0.2}, 2);
      solid(cr, poly({H(f, 0.98, -0.58), H(f, 1.45, -0.25), H(f, 1.3, -0.15), H(f, 0.98, -0.46)}),
            uses(traits(row).xcolor) ? rgb(traits(row).xcolor) : Rgb{0.85, 0.2, 0.2}, 2);
      break;
    case Topper::Star: {
      const Point c = H(f, 0.65, -0.85);
      std::vector<Point> p;
      for (int i = 0; i < 10; ++i) {
        // Starts at the top and turns by 36 degrees a step, changing between radius 12 and 5,
        // which gives five points.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 5 : 12;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
      }
      solid(cr, poly(p), {1.0, 0.88, 0.3}, 1.8);
      break;
    }
  }
}

// [draw] --------------------------------------------------------------------

// Head skin: ears, head and neck; the face on the brow-heavy level 3 head.
std::vector<Shape> headParts(const Figure& f, const Traits& t) {
  // Lists the skin drawn with the head in paint order, the head last so that it covers the joints
  // with ears and neck. The same list is used to fill, to shade, to outline and to clear the
  // clothes underneath, so a part added here takes effect in all of these.
  std::vector<Shape> s = earShapes(f, t);
  {
    // The length and lean of the far arm, as buildBody computes them; they must stay equal so that
    // this hand sits at the end of that arm.
    const double armLen = (f.hipY - f.shoulderY) * 0.92;
    const double armOut = f.armW * 0.5 + (t.build == Build::Beast ? 5 : 2);
    const Point h = handCentre(f, 1, armLen, armOut);
    s.push_back(oval(h.x, h.y, f.armW * 0.62, f.armW * 0.58));
  }
  s.push_back(neckShape(f));
  s.push_back(headShape(f, t));
  return s;
}

void skinFill(cairo_t* cr, const Figure& f, const Traits& t, int level) {
  for (const Shape& s : headParts(f, t)) fill(cr, s, kWhite);
  // Inner ears and the chin's shadow on the neck, in grey.
  fill(cr, oval(f.headCx, f.headCy + f.headRy * 0.92, f.headRx * 0.38, f.headRy * 0.16),
       {0.8, 0.8, 0.8});
  // Painting the head again leaves only the part of the grey oval that hangs below the chin, 0.08
  // of the head's half height, as the shadow on the neck.
  fill(cr, headShape(f, t), kWhite);
  if (level == 3) {
    // A heavier brow.
    fill(cr, oval(f.headCx, f.eyeY - f.eyeR * 1.7, f.headRx * 0.75, f.headRy * 0.14),
         {0.88, 0.88, 0.88});
  }
}

// Draws the shading and lines that go over skinFill. hair holds whatever lies on the forehead: a
// fringe, a level fringe, the close crop, or nothing. Its shading belongs to this same layer, so
// the shapes must be those used for the matching hair fill.
void skinShade(cairo_t* cr, const Figure& f, const Traits& t, const std::vector<Shape>& hair) {
  // Later parts cover the shading of earlier ones (the head over the neck).
  for (const Shape& s : headParts(f, t)) {
    clear(cr, s);
    shadeIn(cr, s, kShadowInk, kShadowAlpha, 6, 5);
  }
  shadeIn(cr, headShape(f, t), kWhite, 0.25, -3, -3);
  // Shadow of the fringe on the forehead.
  cairo_save(cr);
  // The clip keeps the shadow, shifted 1.5 to the right and 4 down, from falling outside the head.
  cairo_new_path(cr);
  headShape(f, t)(cr);
  cairo_clip(cr);
  for (const Shape& h : hair) {
    cairo_save(cr);
    cairo_translate(cr, 1.5, 4);
    fill(cr, h, kShadowInk, 0.3);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  for (const Shape& h : hair) {
    shadeIn(cr, h, kShadowInk, 0.36, 5, 6);
    shadeIn(cr, h, kWhite, 0.4, -2.5, -2.5);
  }
  // Head and hair are outlined as one silhouette first; the lines between them are added
  // separately below.
  std::vector<Shape> all = headParts(f, t);
  all.insert(all.end(), hair.begin(), hair.end());
  unionOutline(cr, all, kInk, 1.6);
  // Inner lines: chin over the neck, ears, fringe edges inside the head.
  stroke(cr, headShape(f, t), kInk, 1.6);
  for (const Shape& h : hair) stroke(cr, h, kInk, 1.6);
}

// The halo of row 90: a glowing ring centred on (cx, cy). In grey it is drawn
// into tinted hair art and takes the hair's colour; its outline goes with the
// hair's shadow pass.
enum class HaloInk { Gold, Grey, GreyOutline };
void drawHaloRing(cairo_t* cr, double cx, double cy, double rx, double ry, HaloInk ink) {
  const Rgb line = ink == HaloInk::Gold ? Rgb{0.6, 0.42, 0.05} : kInk;
  if (ink != HaloInk::GreyOutline) {
    const bool gold = ink == HaloInk::Gold;
    Shape ring = [=](cairo_t* c) {
      ellipsePath(c, cx, cy, rx, ry);
      ellipsePath(c, cx, cy, rx - 5, ry - 3);
    };
    cairo_save(cr);
    // With the even-odd rule the inner ellipse of ring becomes a hole. The glow is a single
    // ellipse and is filled whole. The radii must be larger than 5 and 3, or the inner ellipse has
    // no size left.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill(cr, oval(cx, cy, rx + 5, ry + 4), gold ? Rgb{1.0, 0.95, 0.6} : kWhite, 0.35);
    fill(cr, ring, gold ? Rgb{1.0, 0.86, 0.3} : Rgb{0.94, 0.94, 0.94});
    cairo_restore(cr);
    // Grey stops here and leaves the two lines to the GreyOutline pass; Gold goes on and draws
    // them itself.
    if (!gold) return;
  }
  stroke(cr, oval(cx, cy, rx, ry), line, 1.6);
  stroke(cr, oval(cx, cy, rx - 5, ry - 3), line, 1.2);
}

// Row 90 wears its halo above the hair too: where the right character is bald
// its full hair covers the halo accessory, and shows this one in its place.
constexpr int kHaloRow = 90;
void hairHalo(cairo_t* cr, const Figure& f, HaloInk ink) {
  // For any other row this does nothing, so callers need no test. The ring has the same
  // proportions as the one in drawHalo, 0.8 and 0.22 of the head's half width.
  if (f.row == kHaloRow) {
    drawHaloRing(cr, f.headCx, f.headCy - f.headRy - 9, f.headRx * 0.8, f.headRx * 0.22, ink);
  }
}

// [power] -------------------------------------------------------------------

// The glow colour of a transformed form: its brightest accent, lightened.
Rgb auraOf(const Traits& t) {
  const std::uint32_t c = uses(t.xcolor) ? t.xcolor : uses(t.color) ? t.color : 0xF0C030;
  return mix(rgb(c), kWhite, 0.3);
}

// A glow around a transformed form's silhouette, with flames rising from it
// and a few sparks.
void drawAura(cairo_t* cr, const Figure& f, const Traits& t) {
  const Rgb c = auraOf(t);
  // Gathers body, head and flames into one list, so the glow follows the whole figure and not the
  // separate parts.
  std::vector<Shape> silhouette;
  for (const Part& p : buildBody(f.row).parts) silhouette.push_back(p.shape);
  for (const Shape& s : headParts(f, t)) silhouette.push_back(s);
  for (int i = 0; i < 9; ++i) {
    // Flame tongues around the head and shoulders, leaning outwards.
    const double u = -1.0 + 2.0 * i / 8, tall = 0.7 + 0.5 * jit(f.row, 70 + i);
    // The bases form an arch: the middle flame starts 40 higher than the outermost ones, and the
    // tips lean outwards by up to 22.
    const double bx = f.cx + u * (f.shoulderW * 0.62), by = f.shoulderY + 10 - (1 - u * u) * 40;
    // The glow's widest stroke keeps the tips inside the frame.
    const double tipX = bx + u * 22, tipY = std::max(kEdgeMargin + 17, by - f.headRy * 1.7 * tall);
    silhouette.push_back(blob({{bx - 13, by + 6},
                               {tipX - 3, tipY + 20},
                               {tipX, tipY},
                               {tipX + 4, tipY + 22},
                               {bx + 13, by + 6}}));
  }
  const double widths[] = {30, 18, 9};
  const double alphas[] = {0.22, 0.3, 0.42};
  // The outer group holds the whole glow, so the fade at the end acts on the glow alone and not on
  // what the layer already holds.
  cairo_push_group(cr);
  for (int k = 0; k < 3; ++k) {
    // Each pass is merged in a group of its own before its opacity is applied. Painted directly,
    // the overlapping shapes would show as brighter patches. The passes go from wide and faint to
    // narrow and stronger.
    cairo_push_group(cr);
    for (const Shape& s : silhouette) {
      fill(cr, s, mix(c, kWhite, 0.2 * k));
      stroke(cr, s, mix(c, kWhite, 0.2 * k), widths[k]);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alphas[k]);
  }
  // The glow fades out before the frame's foot.
  const double foot = kFrame - kEdgeMargin - 1;
  // The gradient is opaque down to 16 above the foot and transparent from the foot on, since Cairo
  // extends the end colours of a gradient. DEST_IN multiplies the glow by it.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, foot - 16, 0, foot);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  for (int i = 0; i < 7; ++i) {
    // Sparks lie up to 100 to either side of the centre and between the crown and the hips, at
    // places fixed by the row.
    const double x = f.cx + (jit(f.row, 80 + i) - 0.5) * 200;
    const double y = f.headCy - f.headRy + jit(f.row, 90 + i) * (f.hipY - f.headCy + f.headRy);
    const double r = 3 + 3 * jit(f.row, 100 + i);
    const Shape spark = poly({{x, y - 2.6 * r},
                              {x + 0.6 * r, y - 0.6 * r},
                              {x + 2.6 * r, y},
                              {x + 0.6 * r, y + 0.6 * r},
                              {x, y + 2.6 * r},
                              {x - 0.6 * r, y + 0.6 * r},
                              {x - 2.6 * r, y},
                              {x - 0.6 * r, y - 0.6 * r}});
    fill(cr, spark, mix(c, kWhite, 0.5), 0.85);
  }
}

// The glowing gem on a transformed form's chest.
void drawPowerGem(cairo_t* cr, const Figure& f, const Traits& t) {
  const Rgb c = auraOf(t);
  const double x = f.cx, y = f.shoulderY + (f.waistY - f.shoulderY) * 0.45;
  fill(cr, oval(x, y, 11, 11), c, 0.35);
  const Shape gem = poly({{x, y - 8}, {x + 7, y}, {x, y + 8}, {x - 7, y}});
  // The gem is painted after its glow of radius 11, then shaded, lit and outlined in that order so
  // that the line stays on top.
  fill(cr, gem, c);
  shadeIn(cr, gem, shade(c, 0.6), 0.8, 3, 3);
  fill(cr, oval(x - 2, y - 3, 2, 2.4), kWhite, 0.9);
  stroke(cr, gem, kInk, 1.6);
}

// Draws a single layer from the row's traits and figure alone. Calls for different layers share no
// state; they fit together because they all derive their shapes from the same functions with the
// same arguments.
void drawLayerImpl(cairo_t* cr, Layer layer, int row) {
  const Traits& t = traits(row);
  const Figure f = figureFor(row);
  // Decides where hair goes. Tintable hair is split into a grey fill in the hair layer and lines
  // and shading in the shadow layer; other hair is painted in full colour in the hair layer, and
  // its shadow layer stays empty.
  const bool tintedHair = hasTintedHair(row);
  const bool covering = isCovering(t.hair);
  const HairShapes hs = hairShapes(f, t.hair, row);
  // Hair-style fringe for the right side: only characters with tintable hair.
  const std::vector<Shape> fringe = tintedHair ? hs.fringe : std::vector<Shape>{};
  // A transformed form wears its base's colours, brighter.
  const Rgb accent = f.strong ? mix(accentOf(t), kWhite, 0.18) : accentOf(t);
  // The exception for this row concerns the hair alone; wings, tail, cape and topper still use the
  // accent.
  const Rgb hairColour = row == 84 ? rgb(t.main) : accent;
  // Without a skin colour the head is metal, drawn with the line art.
  const bool metal = !uses(t.belly);
  // Same formula as Body::metal in buildBody, so a metal head matches its metal hand.
  const Rgb metalColour = mix(rgb(t.accent ? t.accent : 0x8890A0), kWhite, 0.35);
  switch (layer) {
    case Layer::BackGroundImages:
      // The aura is painted first so that the shadow on the ground lies over its glow.
      if (f.strong) drawAura(cr, f, t);
      fill(cr, oval(f.cx, f.footY - 1, f.hipW * 0.9 + 10, 7), {0.05, 0.03, 0.12}, 0.28);
      break;
    case Layer::Wings:
      drawWings(cr, f, t.wings, accent);
      break;
    case Layer::Tails:
      drawTail(cr, f, t.tail, accent);
      break;
    case Layer::Capes:
      drawCape(cr, f, t.cape, accent);
      break;
    case Layer::BackClothesR:
    case Layer::BackClothesY:
    case Layer::BackClothesB:
    case Layer::BackSkin:
    case Layer::ClothesR:
    case Layer::ClothesY:
    case Layer::ClothesB:
      // The head covers the clothes; their second, faint pass must not tint it.
      drawBodyLayer(cr, layer, buildBody(row), f);
      for (const Shape& s : headParts(f, t)) clear(cr, s);
      break;
    case Layer::BackShadow:
    case Layer::Shadow:
    case Layer::FrontClothesR:
    case Layer::FrontClothesY:
    case Layer::FrontClothesB:
    case Layer::FrontSkin:
    case Layer::FrontShadow:
      drawBodyLayer(cr, layer, buildBody(row), f);
      break;
    case Layer::FrontLeftovers:
      drawBodyLayer(cr, layer, buildBody(row), f);
      drawEyeLights(cr, f, t);
      break;
    case Layer::BackLeftovers: {
      // The whole figure's silhouette in line colour behind everything: it
      // backs the outline and gives the picture's measuring a solid body.
      const Body body = buildBody(row);
      // The silhouette comes before drawBodyLayer, so the line art of the back group ends up on
      // top of it.
      for (const Part& p : body.parts) {
        fill(cr, p.shape, kInk);
        stroke(cr, p.shape, kInk, 3);
      }
      for (const Shape& s : headParts(f, t)) {
        fill(cr, s, kInk);
        stroke(cr, s, kInk, 3);
      }
      drawBodyLayer(cr, layer, body, f);
      break;
    }
    case Layer::FrontHair:
      break;
    case Layer::BackHair:
    case Layer::BackHairShadow:
    case Layer::FullHair:
    case Layer::FullHairShadow: {
      const bool full = layer == Layer::FullHair || layer == Layer::FullHairShadow;
      const bool shadowPass = layer == Layer::BackHairShadow || layer == Layer::FullHairShadow;
      std::vector<Shape> shapes = hs.back;
      if (full) shapes.insert(shapes.end(), hs.fringe.begin(), hs.fringe.end());
      // A bald head has neither back pieces nor a fringe, and the layer stays empty.
      if (shapes.empty()) break;
      // The clip and the clearing of the face below apply inside this group only; popping it ends
      // the clip as well.
      cairo_push_group(cr);
      if (full) {
        // In front of the body only the hair around the head is drawn.
        cairo_rectangle(cr, 0, 0, kFrame, f.headCy + f.headRy * 0.95);
        cairo_clip(cr);
      }
      // Tinted hair uses both passes. Untinted hair is drawn whole in the fill pass, so its shadow
      // pass must add nothing.
      if (tintedHair) {
        if (shadowPass) {
          hairShade(cr, shapes, kInk);
        } else {
          hairFill(cr, shapes, f);
        }
      } else if (!shadowPass) {
        hairSolid(cr, shapes, hairColour, t.hair);
      }
      if (full) {
        // The face shows through the full hair below the brow; the fringe stays.
        clear(cr, faceOpening(f, hs.brow));
        // Hood and helmet have no fringe, so for them this block only draws the rim around the
        // face. Flames, leaves and shards get no rim.
        if (!covering || t.hair == Hair::Hood || t.hair == Hair::Helmet) {
          for (const Shape& fr : hs.fringe) {
            if (tintedHair && shadowPass) {
              shadeIn(cr, fr, kShadowInk, 0.36, 5, 6);
              stroke(cr, fr, kInk, 1.6);
            } else if (tintedHair) {
              fill(cr, fr, kWhite);
            } else if (!shadowPass) {
              fill(cr, fr, hairColour);
              shadeIn(cr, fr, mix(hairColour, kWhite, 0.6), 0.7, -3, -3);
              stroke(cr, fr, mix(kInk, shade(hairColour, 0.3), 0.3), 1.5);
            }
          }
          // True in whichever pass carries the lines: the shadow pass for tinted hair, the fill
          // pass for untinted. The rim is clipped to the back pieces, so it appears only where
          // hair borders the face.
          if (tintedHair == shadowPass) {
            cairo_save(cr);
            cairo_new_path(cr);
            for (const Shape& s : hs.back) s(cr);
            cairo_clip(cr);
            stroke(cr, faceOpening(f, hs.brow), kInk, 1.6);
            cairo_restore(cr);
          }
        }
        // Follows the clearing of the face and stays inside the group, so the clip near the chin
        // applies to it too.
        if (tintedHair) hairHalo(cr, f, shadowPass ? HaloInk::GreyOutline : HaloInk::Grey);
      }
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      break;
    }
    case Layer::HairToppers:
      drawTopper(cr, f, t.topper, accent, row);
      break;
    case Layer::Zerv1BackHair:
    case Layer::Zerv2BackHair:
    case Layer::Zerv3BackHair:
    case Layer::Zerv1FullHair:
    case Layer::Zerv2FullHair:
    case Layer::Zerv3FullHair: {
      const int level = layer == Layer::Zerv1BackHair || layer == Layer::Zerv1FullHair   ? 1
                        : layer == Layer::Zerv2BackHair || layer == Layer::Zerv2FullHair ? 2
                                                                                         : 3;
      const bool full = layer == Layer::Zerv1FullHair || layer == Layer::Zerv2FullHair ||
                        layer == Layer::Zerv3FullHair;
      // The layer in front of the body is cut off near the chin, so it asks for the short form;
      // the mane belongs to the layer behind.
      std::vector<Shape> shapes = levelHair(f, level, row, !full);
      cairo_push_group(cr);
      if (full) {
        cairo_rectangle(cr, 0, 0, kFrame, f.headCy + f.headRy * 0.95);
        cairo_clip(cr);
      }
      goldSolid(cr, shapes, level);
      if (full) {
        // A fixed brow is used instead of the style's own, because the golden fringe has one form
        // for all styles. The fringe is painted after the clearing, which would otherwise erase
        // its points.
        clear(cr, faceOpening(f, -0.5));
        goldSolid(cr, {levelFringe(f, level)}, level);
        hairHalo(cr, f, HaloInk::Gold);
      }
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      break;
    }
    case Layer::Skin:
    case Layer::FringeSkin:
    case Layer::Zerv2FringeSkin:
      // A metal head is painted in the Leftovers layer, so its skin layers stay empty.
      if (!metal) skinFill(cr, f, t, 0);
      break;
    case Layer::Zerv3BaldSkin:
    case Layer::Zerv3FringeSkin:
      if (!metal) skinFill(cr, f, t, 3);
      break;
    case Layer::BaldHair:
      if (tintedHair) {
        // A close crop where the own hair would be.
        fill(cr, cropShape(f), {0.86, 0.86, 0.86});
      }
      break;
    case Layer::SkinShadow:
    case Layer::Zerv3BaldShadow:
      // The crop passed here is the shape that the BaldHair layer fills, so its shading lands
      // exactly on that fill. Characters without tintable hair have no such fill and pass an empty
      // list.
      if (!metal)
        skinShade(cr, f, t, tintedHair ? std::vector<Shape>{cropShape(f)} : std::vector<Shape>{});
      break;
    case Layer::FringeHair:
      // For characters without tintable hair the list is empty and nothing is drawn.
      hairFill(cr, fringe, f);
      break;
    case Layer::FringeSkinShadow:
      if (!metal) skinShade(cr, f, t, fringe);
      break;
    case Layer::Zerv2FringeHair:
    case Layer::Zerv3FringeHair: {
      const int level = layer == Layer::Zerv2FringeHair ? 2 : 3;
      fill(cr, levelFringe(f, level), kWhite);
      break;
    }
    case Layer::Zerv2FringeShadow:
    case Layer::Zerv3FringeShadow: {
      const int level = layer == Layer::Zerv2FringeShadow ? 2 : 3;
      // On a metal head only the fringe is shaded; skinShade would lay skin shading over the head
      // as well.
      if (metal) {
        hairShade(cr, {levelFringe(f, level)}, kInk);
      } else {
        skinShade(cr, f, t, {levelFringe(f, level)});
      }
      break;
    }
    case Layer::Leftovers: {
      // The order counts: body lines, then the hole for the head, then the metal head if there is
      // one, then the face on top of it. The gem comes last, over the disc on the chest.
      drawBodyLayer(cr, layer, buildBody(row), f);
      for (const Shape& s : headParts(f, t)) clear(cr, s);
      if (metal) {
        for (const Shape& s : headParts(f, t)) solid(cr, s, metalColour, 1.8);
      }
      drawFace(cr, f, t, 0);
      if (f.strong) drawPowerGem(cr, f, t);
      break;
    }
    case Layer::Eyes:
      drawIrises(cr, f, t);
      break;
    case Layer::FacialHair:
      hairFill(cr, facialShapes(f, t.face, 0), f);
      break;
    case Layer::FacialHairShadow:
      hairShade(cr, facialShapes(f, t.face, 0), kInk);
      break;
    case Layer::Zerv2FacialHair:
    case Layer::Zerv3FacialHair: {
      const auto shapes = facialShapes(f, t.face, layer == Layer::Zerv2FacialHair ? 2 : 3);
      if (!shapes.empty()) goldSolid(cr, shapes, layer == Layer::Zerv2FacialHair ? 2 : 3);
      break;
    }
    // Draws nothing. The switch has no default branch, so a compiler can warn when a new layer is
    // left without a case.
    case Layer::Count:
      break;
  }
}

}  // namespace

namespace {

// Hair drawn in several passes and scaled onto another head would turn the
// faint outermost pixels of its outline into a grey line; they go.
bool trimsFaintEdge(Layer layer) {
  switch (layer) {
    case Layer::BackHair:
    case Layer::BackHairShadow:
    case Layer::FullHair:
    case Layer::FullHairShadow:
    case Layer::Zerv1BackHair:
    case Layer::Zerv2BackHair:
    case Layer::Zerv3BackHair:
    case Layer::Zerv1FullHair:
    case Layer::Zerv2FullHair:
    case Layer::Zerv3FullHair:
      return true;
    default:
      return false;
  }
}

// Clears the pixels below a third of full opacity that touch a clear pixel.
void trimFaintEdge(cairo_surface_t* s) {
  // Alpha 1 to 95 of 255 counts as faint.
  constexpr std::uint32_t kFaint = 96;
  // Cairo must finish pending drawing before the pixels are touched directly, and has to be told
  // of the change at the end.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const auto at = [&](int x, int y) -> std::uint32_t& {
    // Reads a pixel as one 32-bit word, so the surface must be in the ARGB32 format.
    return reinterpret_cast<std::uint32_t*>(data + y * stride)[x];
  };
  const auto clearAt = [&](int x, int y) {
    // Places outside the surface count as clear, so faint pixels along the frame's border are
    // removed as well.
    return x < 0 || y < 0 || x >= w || y >= h || (at(x, y) >> 24) == 0;
  };
  // Candidates are collected first and cleared afterwards. Clearing at once would turn each
  // removed pixel into a clear neighbour for the next, and the loop would eat its way through a
  // soft area instead of taking one layer of pixels.
  std::vector<std::pair<int, int>> faint;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t a = at(x, y) >> 24;
      if (a == 0 || a >= kFaint) continue;
      if (clearAt(x - 1, y) || clearAt(x + 1, y) || clearAt(x, y - 1) || clearAt(x, y + 1)) {
        faint.emplace_back(x, y);
      }
    }
  }
  // The whole word is set to zero, since premultiplied colour has to be zero where alpha is.
  for (const auto& [x, y] : faint) at(x, y) = 0;
  cairo_surface_mark_dirty(s);
}

}  // namespace

void drawLayer(cairo_t* cr, Layer layer, int row) {
  // A row that is not drawable leaves the target untouched.
  if (!isDrawable(row)) return;
  cairo_save(cr);
  drawLayerImpl(cr, layer, row);
  cairo_restore(cr);
  // Trimming works on the whole target and ignores the context's clip and transform. The context
  // should therefore draw into a surface that holds this layer alone; other art on it would lose
  // its faint edge too.
  if (trimsFaintEdge(layer)) trimFaintEdge(cairo_get_target(cr));
}

// [accessory] ---------------------------------------------------------------

void drawCat(cairo_t* cr, int row) {
  if (!isDrawable(row)) return;
  const Figure f = figureFor(row);
  // A small cat sitting on the ground beside the character.
  const double x = f.cx + std::max(f.hipW, f.shoulderW) / 2 + 18, y = f.footY - 2;
  const Rgb fur{0.96, 0.62, 0.25};
  solid(cr, blob({{x - 14, y}, {x - 12, y - 16}, {x, y - 22}, {x + 12, y - 16}, {x + 14, y}}), fur);
  const double hy = y - 28;
  for (int s = -1; s <= 1; s += 2)
    solid(cr, poly({{x + s * 4, hy - 8}, {x + s * 11, hy - 18}, {x + s * 12, hy - 4}}), fur, 1.8);
  solid(cr, oval(x, hy, 12, 10), fur);
  for (int s = -1; s <= 1; s += 2) {
    fill(cr, oval(x + s * 4.5, hy - 1, 2, 2.6), kInk);
    fill(cr, oval(x + s * 4.1, hy - 2, 0.8, 0.8), kWhite);
  }
  fill(cr, poly({{x - 1.5, hy + 3}, {x + 1.5, hy + 3}, {x, hy + 4.5}}), {0.9, 0.4, 0.45});
  // The tail starts low on the body's left side and curls up beside it, towards the character; it
  // is drawn last and lies over the body.
  stroke(cr, line({{x - 10, y - 1}, {x - 22, y - 12}, {x - 20, y - 24}}), {0.8, 0.45, 0.15}, 3.5);
}

void drawSunglasses(cairo_t* cr, int row) {
  if (!isDrawable(row)) return;
  const Figure f = figureFor(row);
  const Traits& t = traits(row);
  const auto es = eyes(f, t);
  // Lenses are centred on the ellipses from eyes(), so they fit each face, and are wide enough to
  // hide them. Bridge and side pieces are drawn first; the lenses then cover the bridge's ends.
  const double r = f.eyeR * 1.45;
  stroke(cr, line({{es[0].x + r * 0.8, es[0].y - 1}, {es[1].x - r * 0.8, es[1].y - 1}}), kInk, 3);
  stroke(cr, line({{es[0].x - r, es[0].y - 2}, {f.headCx - f.headRx + 1, es[0].y - 4}}), kInk, 2.5);
  stroke(cr, line({{es[1].x + r, es[1].y - 2}, {f.headCx + f.headRx - 1, es[1].y - 4}}), kInk, 2.5);
  for (const Eye& e : es) {
    Shape lens = rrect(e.x - r, e.y - r * 0.72, 2 * r, r * 1.45, r * 0.5);
    fill(cr, lens, {0.08, 0.08, 0.12});
    shadeIn(cr, lens, {0.35, 0.42, 0.6}, 0.9, -3, -3);
    stroke(cr, lens, kInk, 2.2);
    stroke(cr, line({{e.x - r * 0.5, e.y - r * 0.35}, {e.x - r * 0.1, e.y - r * 0.35}}), kWhite,
           1.6, 0.8);
  }
}

void drawHalo(cairo_t* cr, int row) {
  if (!isDrawable(row)) return;
  const Figure f = figureFor(row);
  // The halo is placed like the wings of a left row 90; it floats above this
  // character's head once placed.
  const rules::PartPlace m = wingPlace(90, row);
  // The scale is a divisor below, so zero has to be ruled out.
  if (m.xscale <= 0) return;
  const double rx = f.headRx * 0.8, ry = f.headRx * 0.22;
  // Above the head where the frame reaches that far, else as high as it
  // reaches: the glow (5 beyond the ring) stays inside the frame.
  const double reach = (ry + 5) / m.xscale + kEdgeMargin + 1;
  const double tx = f.headCx;
  const double ty = std::max(f.headCy - f.headRy - 9, m.y + m.xscale * reach);
  cairo_save(cr);
  // Applies the placement backwards: a point is moved by -m and divided by the scale, so that
  // scaling and moving it later brings the ring to (tx, ty) at its intended size. Line widths are
  // enlarged along with it and come out normal as well.
  cairo_translate(cr, (tx - m.x) / m.xscale, (ty - m.y) / m.xscale);
  cairo_scale(cr, 1 / m.xscale, 1 / m.xscale);
  drawHaloRing(cr, 0, 0, rx, ry, HaloInk::Gold);
  cairo_restore(cr);
}

void drawGrampaMask(cairo_t* cr) {
  // Takes no row: the mask is always shaped on the face of row 69, and follows if that row's
  // figure changes.
  const Figure f = figureFor(69);
  const double w = f.headRx * 1.5, h = f.headRy * 0.9;
  Shape mask = blob({{f.headCx - w / 2, f.eyeY - h * 0.35},
                     {f.headCx, f.eyeY - h * 0.5},
                     {f.headCx + w / 2, f.eyeY - h * 0.35},
                     {f.headCx + w * 0.45, f.eyeY + h * 0.3},
                     {f.headCx, f.eyeY + h * 0.55},
                     {f.headCx - w * 0.45, f.eyeY + h * 0.3}});
  solid(cr, mask, {0.93, 0.9, 0.82});
  // The eye holes are painted dark, not cut out, at the eye distance of that same figure, and the
  // brows above them are mirrored through s.
  for (int s = -1; s <= 1; s += 2) {
    const double ex = f.headCx + s * f.eyeDx;
    fill(cr, oval(ex, f.eyeY, f.eyeR * 0.9, f.eyeR * 0.65), {0.08, 0.06, 0.1});
    stroke(cr,
           curve({ex - s * f.eyeR * 1.2, f.eyeY - f.eyeR * 1.6}, {ex, f.eyeY - f.eyeR * 2.1},
                 {ex + s * f.eyeR, f.eyeY - f.eyeR * 1.8},
                 {ex + s * f.eyeR * 1.4, f.eyeY - f.eyeR * 1.2}),
           {0.55, 0.2, 0.15}, 2.5);
  }
  stroke(cr,
         curve({f.headCx - 8, f.eyeY + h * 0.32}, {f.headCx - 3, f.eyeY + h * 0.4},
               {f.headCx + 3, f.eyeY + h * 0.4}, {f.headCx + 8, f.eyeY + h * 0.32}),
         {0.55, 0.2, 0.15}, 2);
}

}  // namespace tv::artgen
