// What the effects around the picture share: the composer they follow, the
// body box they are sized from, the dimming-layer test and the fade states.
#pragma once

#include <string_view>

#include "platform/runtime.hpp"

namespace tv {

// The composer objFinalSprite, or null.
Object* composerOf(const Runtime& runtime);
// Does the modal dimming layer objOverlay exist?
bool popupOpen(const Runtime& runtime);

// Body box of the right row of the shown pair: width, left x, top y, height
// in the character's unscaled art frame.
struct BodyBox {
  double c0 = 0, c1 = 0, c2 = 0, c3 = 0;
};
BodyBox shownBodyBox();

// Fade state of an effect.
enum Fade : int { kRising = 0, kFalling = 1, kHolding = 2 };

// An effect with a fade state, written in its dump as `fade`.
class FadingObject : public Object {
 public:
  void dumpFields(FieldWriter& out) const override;
  int fade = kRising;
};

// Sets the fade state of every effect of `kind`.
void setFadeOf(Runtime& runtime, std::string_view kind, int fade);

// k / size, or 0 for an empty size: a scale from a box over an image size.
double scaleOver(double k, double size);

}  // namespace tv
