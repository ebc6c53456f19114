// The lasting effects of a transformed fusion: the golden aura behind the
// picture, the tight glow of a sequence's tail and the lightning of levels 2
// and 3. Each holds the images it draws until it ends.
#pragma once

#include "platform/image.hpp"
#include "platform/runtime.hpp"
#include "scene/picture_snapshot.hpp"

namespace tv {

inline constexpr const char* kLightningArt2 = "sprZVLightning";
inline constexpr const char* kLightningArt3 = "sprZerv3Lightning";

// Golden aura: rings around a snapshot of the picture, shown 2 frames after
// it is made, drawn in gold just behind the picture.
class objAuraImg : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;

  PictureSnapshot snapshot;
  ImageRef rings;
};

// Tight glow: one close ring, drawn in the aura hue of every frame.
class objAuraImg2 : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void onDestroy() override;

  PictureSnapshot snapshot;
  ImageRef rings;
};

// Lightning placed and sized from the right row's body box: objZVLightning
// (level 2) and objZerv3Lightning (level 3).
class LightningEffect : public Object {
 public:
  explicit LightningEffect(int level) : level_(level) {}
  void onCreate() override;
  void onEndStep() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& out) const override;

  double t_x = 0, t_y = 0;  // offsets in art units

 private:
  int level_;
};

}  // namespace tv
