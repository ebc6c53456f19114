// Two families of effect layers that the reveal and the sequences share: the
// dark layers that cover the screen while they run (their existence holds the
// guarded buttons still), and the covers that show the picture in one colour
// just in front of it.
#pragma once

#include <string_view>

#include "platform/colour.hpp"
#include "scene/effect_support.hpp"

namespace tv {

// The reveal's objDarkOverlayQ and the sequence's objDarkOverlay.
struct DarkLayerLook {
  std::string_view kind;
  const char* art;
  double rise, ceiling, fall;
  bool endsTightGlows;  // its countdown also removes every objAuraImg2
};

// At (0, 0), scale 50 (its image then covers the screen), rising from 0;
// ends when its countdown does.
class DarkLayer : public FadingObject {
 public:
  explicit DarkLayer(const DarkLayerLook& look) : look_(look) {}
  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;

 private:
  const DarkLayerLook& look_;
};

// The reveal's objBlueCharCover and the unused objYellowCover.
struct PictureCoverLook {
  std::string_view kind;
  Colour colour;
  bool followsScale;  // takes the composer's scale at the end of every frame (else 2)
  double imageSpeed;
};

// The composer's result image at its place at creation, one less deep than
// the composer; it holds for 18 frames, then loses 0.15 a frame and ends
// below 0.05. It keeps the image it shows whatever rebuild comes meanwhile.
class PictureCover : public FadingObject {
 public:
  explicit PictureCover(const PictureCoverLook& look) : look_(look) {}
  void onCreate() override;
  void onAlarm(int index) override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;

 private:
  const PictureCoverLook& look_;
};

class Runtime;
void registerPictureLayerKinds(Runtime& runtime);

}  // namespace tv
