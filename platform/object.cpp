// Object: removal, default drawing, motion, collision boxes and overlap tests.
//
// [SECTION] Removal and drawing
// [SECTION] Motion
// [SECTION] Collision
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Cosine and sine of an angle in degrees, exact at multiples of 90.
void unitVector(double degrees, double& c, double& s) {
  // The right angles are set as literals since cos(90 * kDegToRad) is about 6e-17, not 0, and
  // would make straight motion drift. fmod keeps the sign, so -90 is turned into 270 and gives 0,
  // -1.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  if (d == 0) {
    c = 1, s = 0;
  } else if (d == 90) {
    c = 0, s = 1;
  } else if (d == 180) {
    c = -1, s = 0;
  } else if (d == 270) {
    c = 0, s = -1;
  } else {
    c = std::cos(d * kDegToRad);
    s = std::sin(d * kDegToRad);
  }
}

}  // namespace

// [SECTION] Removal and drawing -----------------------------------------------

void Object::destroy() {
  // dying_ turns away a second call made from inside onDestroy(). busy_ is raised while that
  // handler runs, and removed_ is set only after it, so the object does not yet count as removed
  // there. Nothing is freed here.
  if (dying_ || removed_) return;
  dying_ = true;
  if (rt_ != nullptr) rt_->busy_++;
  onDestroy();
  removed_ = true;
  if (rt_ != nullptr) {
    rt_->busy_--;
    rt_->removedCount_++;
  }
}

int Object::frameIndex() const {
  if (!sprite || sprite->frameCount() <= 0) return 0;
  const int n = sprite->frameCount();
  const double f = std::floor(image_index);
  if (!std::isfinite(f)) return 0;
  // Wraps in both directions: of 4 frames, 5.7 gives 1 and -1 gives 3. fmod comes before the cast
  // because a huge index would not fit a long.
  long i = static_cast<long>(std::fmod(f, static_cast<double>(n)));
  if (i < 0) i += n;
  return static_cast<int>(i);
}

void Object::drawSelf() const {
  if (!sprite) return;
  gfx().drawImage(sprite, frameIndex(), x, y, image_xscale, image_yscale, image_angle, image_blend,
                  std::min(image_alpha, 1.0));
}

// [SECTION] Motion ------------------------------------------------------------

double Object::speed() const {
  return std::hypot(hspeed, vspeed);
}

double Object::direction() const {
  // At rest the velocity has no direction, so the remembered one is returned; this lets
  // setSpeed(0) and then setSpeed(4) go on the same way.
  if (hspeed == 0 && vspeed == 0) return dir_;
  // Room y grows downwards and angles turn counterclockwise, hence the minus: a vspeed of -3 alone
  // is 90 degrees, upwards.
  double d = std::atan2(-vspeed, hspeed) / kDegToRad;
  if (d < 0) d += 360.0;
  return d;
}

void Object::setMotion(double degrees, double s) {
  double c = 0, sn = 0;
  unitVector(degrees, c, sn);
  dir_ = std::fmod(degrees, 360.0);
  if (dir_ < 0) dir_ += 360.0;
  hspeed = s * c;
  vspeed = -s * sn;
}

void Object::setSpeed(double s) {
  setMotion(direction(), s);
}

void Object::setDirection(double degrees) {
  setMotion(degrees, speed());
}

void Object::moveTowardsPoint(double px, double py, double s) {
  const double dx = px - x, dy = py - y;
  const double dist = std::hypot(dx, dy);
  // Already there: stopping avoids a division by zero, and dir_ keeps its value.
  if (dist == 0) {
    hspeed = 0, vspeed = 0;
    return;
  }
  hspeed = s * dx / dist;
  vspeed = s * dy / dist;
  dir_ = direction();
}

// Steps one pixel at a time until the next step would overlap a solid object, and stays at the
// last free place. True means contact, also when already overlapping at the start. A distance of 0
// or less stands for 1000, and a fraction is dropped: 2.9 allows two steps.
bool Object::moveContactSolid(double degrees, double maxDistance) {
  if (rt_ == nullptr) return false;
  if (maxDistance <= 0) maxDistance = 1000;
  double c = 0, s = 0;
  unitVector(degrees, c, s);
  const auto others = rt_->all();
  auto blocked = [&](double px, double py) {
    for (const Object* o : others) {
      if (o == this || !o->solid || o->removed() || o->asleep()) continue;
      if (overlapsAt(px, py, *o)) return true;
    }
    return false;
  };
  if (blocked(x, y)) return true;
  const int steps = static_cast<int>(std::floor(maxDistance));
  for (int i = 0; i < steps; ++i) {
    const double nx = x + c, ny = y - s;
    if (blocked(nx, ny)) return true;
    x = nx, y = ny;
  }
  return false;
}

// [SECTION] Collision ---------------------------------------------------------

namespace {

// Placement of a mask image in the room: position, scale, rotation.
struct MaskPlace {
  const Image* image = nullptr;
  int frame = 0;
  bool box = false;                // the whole image box counts
  int l = 0, t = 0, r = 0, b = 0;  // local box in frame pixels, right/bottom exclusive
  double x = 0, y = 0, xs = 1, ys = 1, c = 1, s = 0;
  bool rotated = false;

  // Room offset of a point of the frame.
  void toRoom(double px, double py, double& rx, double& ry) const {
    // Scaled about the origin, then turned counterclockwise: at 90 degrees a point 10 right of the
    // origin lands 10 above it.
    const double lx = (px - image->xorigin) * xs, ly = (py - image->yorigin) * ys;
    rx = x + lx * c + ly * s;
    ry = y - lx * s + ly * c;
  }
  bool contains(double rx, double ry) const {
    // The reverse of toRoom(): turn back, then undo the scale. The divisions rely on maskPlace()
    // having refused a scale of 0.
    const double dx = rx - x, dy = ry - y;
    double lx = dx, ly = dy;
    if (rotated) {
      lx = dx * c - dy * s;
      ly = dx * s + dy * c;
    }
    const double fx = lx / xs + image->xorigin, fy = ly / ys + image->yorigin;
    if (fx < l || fy < t || fx >= r || fy >= b) return false;
    if (box) return true;
    return image->opaqueAt(frame, static_cast<int>(std::floor(fx)),
                           static_cast<int>(std::floor(fy)));
  }
};

// Fills m for o as if it stood at px, py. False means there is nothing to hit: no image, a scale
// of 0 or, without box_collision, a frame with no opaque pixel. A mask takes precedence over the
// sprite.
bool maskPlace(const Object& o, double px, double py, MaskPlace& m) {
  const Image* img = o.mask ? o.mask.get() : o.sprite.get();
  if (img == nullptr || img->width() <= 0 || img->height() <= 0) return false;
  if (o.image_xscale == 0 || o.image_yscale == 0) return false;
  m.image = img;
  m.frame = 0;
  if (img->frameCount() > 0) {
    const int n = img->frameCount();
    long i = static_cast<long>(std::fmod(std::floor(o.image_index), static_cast<double>(n)));
    if (i < 0) i += n;
    m.frame = static_cast<int>(i);
  }
  m.box = o.box_collision;
  if (m.box) {
    m.l = 0, m.t = 0, m.r = img->width(), m.b = img->height();
  } else {
    int l = 0, t = 0, r = 0, b = 0;
    if (!img->opaqueBox(m.frame, l, t, r, b)) return false;
    // opaqueBox() gives inclusive edges: opaque columns 3 to 7 become 3 and 8, so the width is r -
    // l.
    m.l = l, m.t = t, m.r = r + 1, m.b = b + 1;
  }
  m.x = px, m.y = py, m.xs = o.image_xscale, m.ys = o.image_yscale;
  m.rotated = std::fmod(o.image_angle, 360.0) != 0;
  unitVector(o.image_angle, m.c, m.s);
  return true;
}

// Upright box around the four placed corners. Min and max are needed since rotation or a negative
// scale can swap the sides.
void roomBox(const MaskPlace& m, double& left, double& top, double& right, double& bottom) {
  const double cx[4] = {static_cast<double>(m.l), static_cast<double>(m.r),
                        static_cast<double>(m.l), static_cast<double>(m.r)};
  const double cy[4] = {static_cast<double>(m.t), static_cast<double>(m.t),
                        static_cast<double>(m.b), static_cast<double>(m.b)};
  for (int i = 0; i < 4; ++i) {
    double rx = 0, ry = 0;
    m.toRoom(cx[i], cy[i], rx, ry);
    if (i == 0) {
      left = right = rx, top = bottom = ry;
    } else {
      left = std::min(left, rx), right = std::max(right, rx);
      top = std::min(top, ry), bottom = std::max(bottom, ry);
    }
  }
}

}  // namespace

bool Object::bbox(double& left, double& top, double& right, double& bottom) const {
  return bboxAt(x, y, left, top, right, bottom);
}

bool Object::bboxAt(double px, double py, double& left, double& top, double& right,
                    double& bottom) const {
  MaskPlace m;
  if (!maskPlace(*this, px, py, m)) return false;
  roomBox(m, left, top, right, bottom);
  return true;
}

bool Object::containsPoint(double px, double py) const {
  MaskPlace m;
  if (!maskPlace(*this, x, y, m)) return false;
  return m.contains(px, py);
}

// Tests this object as if at px, py against the other where it stands, moving neither. The boxes
// are compared first as a cheap way out; edges that merely touch, as 0-10 and 10-20, do not
// overlap.
bool Object::overlapsAt(double px, double py, const Object& other) const {
  if (&other == this) return false;
  MaskPlace a, b;
  if (!maskPlace(*this, px, py, a) || !maskPlace(other, other.x, other.y, b)) return false;
  double al = 0, at = 0, ar = 0, ab = 0, bl = 0, bt = 0, br = 0, bb = 0;
  roomBox(a, al, at, ar, ab);
  roomBox(b, bl, bt, br, bb);
  const double l = std::max(al, bl), t = std::max(at, bt);
  const double r = std::min(ar, br), btm = std::min(ab, bb);
  if (l >= r || t >= btm) return false;
  // For unrotated whole boxes the room boxes are the shapes themselves; otherwise they only bound
  // them and the pixels decide.
  if (a.box && b.box && !a.rotated && !b.rotated) return true;
  // Test the room pixel centres of the shared box against both masks; a shared
  // box thinner than a pixel is tested at its centre.
  if (r - l < 1 || btm - t < 1) {
    const double cx = (l + r) / 2, cy = (t + btm) / 2;
    return a.contains(cx, cy) && b.contains(cx, cy);
  }
  const long x0 = static_cast<long>(std::floor(l)), x1 = static_cast<long>(std::ceil(r));
  const long y0 = static_cast<long>(std::floor(t)), y1 = static_cast<long>(std::ceil(btm));
  for (long iy = y0; iy < y1; ++iy) {
    const double sy = static_cast<double>(iy) + 0.5;
    if (sy < t || sy >= btm) continue;
    for (long ix = x0; ix < x1; ++ix) {
      const double sx = static_cast<double>(ix) + 0.5;
      // Rounding outwards can add centres beyond the shared box: 2.6 to 4.2 runs over 2.5, 3.5 and
      // 4.5, of which only 3.5 lies inside.
      if (sx < l || sx >= r) continue;
      if (a.contains(sx, sy) && b.contains(sx, sy)) return true;
    }
  }
  return false;
}

}  // namespace tv
