// The table-driven test start-up: one older fusion composed from the tool art
// by the tables (palette text, head boxes) over three one-frame countdowns.
#pragma once

#include "platform/graphics.hpp"
#include "tools/display_objects.hpp"

namespace tv {

// Column 9 of the roster table for the drawn older entries that are roster
// rows: their 22-shade palette texts; columns 6 to 8: their head boxes (size,
// left, top), as the tool art was made.
void scrVornelColours();
void loadOlderHeadBoxes();

class objGLOBALSHTMLTest : public ShadeRunner {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onNotify(int n) override;
  void onKey(Key key) override;
  void dumpFields(FieldWriter& w) const override;

  int vornarg1 = 2, vornarg2 = 5;  // body entry A, head entry B
  int BodyGEN = 0, HeadGEN = 0, newvorn1 = 0, newvorn2 = 0;
  double headScale = 0;
  int randomRange;

 private:
  SurfaceRef bodySurface_, compositionSurface_;
  ImageRef bodyImage_;
};

// Where the body stands in the composition surface.
inline constexpr double kTableTestBodyX = 16, kTableTestBodyY = 16;

void registerTableTestKinds(Runtime& runtime);

}  // namespace tv
