// The reveal of a new fusion: a spin and a glow at the picture's centre, the
// picture in flat cyan, a cyan ring silhouette, and while the scene exists a
// dark layer whose existence holds the guarded buttons still.
#pragma once

#include "platform/image.hpp"
#include "scene/effect_support.hpp"
#include "scene/picture_snapshot.hpp"

namespace tv {

// Art of the reveal.
inline constexpr const char* kRevealSpinArt = "sprZervSpin";
inline constexpr const char* kRevealGlowArt = "sprZervGlow";

// Spin: falls after 9 frames, lays the scene out again 20 frames later and
// ends.
class objZervSpin : public FadingObject {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onEndStep() override;
};

class objZervGlow : public FadingObject {
 public:
  void onCreate() override;
  void onEndStep() override;
};

// Cyan ring silhouette of the picture, built once from a snapshot.
class objBlueChar : public FadingObject {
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

// Opacity the cyan ring silhouette loses in a frame at the measured frame rate
// (the screen's own rate while none is measured).
double blueCharFadeStep(double measuredFps, int screenFps);

}  // namespace tv
