// The visible pieces of the transformation sequences: the growing front and
// back auras, the thunder, the level-3 background and spin, the burst with
// its flash, and the silhouettes of the picture.
#pragma once

#include <string_view>

#include "platform/colour.hpp"
#include "scene/effect_support.hpp"

namespace tv {

// [SECTION] Growing auras --------------------------------------------------------

// Per axis the base is k x body size / image size (bodySized) or 1; the
// scale starts at start x base and, while below limit x base, grows by
// increment x base. withFixedStep first adds 0.3 while the scale is below 3.2.
struct AuraGrowth {
  std::string_view kind;
  const char* art;
  bool bodySized;
  double kx, ky;
  double startX, startY;
  double increment, limit;
  bool withFixedStep;
  double alpha, fall;
  double imageSpeed;
  int depth;
};

class GrowingAura : public FadingObject {
 public:
  explicit GrowingAura(const AuraGrowth& growth) : g_(growth) {}
  void onCreate() override;
  void onStep() override;
  void dumpFields(FieldWriter& out) const override;

  double my_xscale = 0, my_yscale = 0;  // the bases, fixed at creation

 private:
  const AuraGrowth& g_;
};

// [SECTION] Rising pieces --------------------------------------------------------

enum class PieceScale { BodyBox, Fixed, Room };

// A piece that rises to a ceiling while rising and fades while falling.
struct RisingPieceLook {
  std::string_view kind;
  const char* art;
  PieceScale scaleRule;
  double kx, ky;  // body-box factors, or the fixed scale in kx
  double alpha, rise, ceiling, fall;
  double imageSpeed;
  double turn;      // degrees a frame
  double raise;     // units moved up at creation
  bool flatYellow;  // drawn in flat yellow by its own draw step
  bool fullScreen;  // stands at (0, 0)
  bool scaleEveryStep;
  int depth;
};

class RisingPiece : public FadingObject {
 public:
  explicit RisingPiece(const RisingPieceLook& look) : look_(look) {}
  void onCreate() override;
  void onStep() override;
  bool hasDraw() const override { return look_.flatYellow; }
  void onDraw() override;

 private:
  const RisingPieceLook& look_;
};

// [SECTION] Burst and flash ------------------------------------------------------

// The burst ends at the end of its animation; it makes the flash, which ends
// 7 frames later.
class objTEffect : public Object {
 public:
  void onCreate() override;
  void onAnimationEnd() override;
};

class objFlash : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
};

// [SECTION] Silhouettes ----------------------------------------------------------

// The composer's result image in one colour. The image is taken at creation
// and held until the silhouette ends or a rebuild hands it the new one.
struct SilhouetteLook {
  std::string_view kind;
  Colour colour;
  bool followsComposer;  // takes the composer's place at the end of every frame
};

class BuildUpSilhouette : public Object {
 public:
  explicit BuildUpSilhouette(const SilhouetteLook& look) : look_(look) {}
  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;

 private:
  const SilhouetteLook& look_;
};

// Yellow silhouette of a transformation point: made on the lowered picture,
// moved back onto the new one by the rebuild; fades at the level's rate.
class objYellowChar : public FadingObject {
 public:
  void onCreate() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// Draws `o`'s image in one colour at its place, scale and opacity.
void drawFlat(const Object& o, Colour colour);

class Runtime;
void registerSequencePartKinds(Runtime& runtime);

}  // namespace tv
