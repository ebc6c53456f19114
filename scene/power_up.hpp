// The power-up button with its older twin, the skip button, the sequence's
// dark layer and the level label.
#pragma once

#include "scene/effect_support.hpp"

namespace tv {

inline constexpr const char* kPowerUpArt = "sprPUButton2";
inline constexpr const char* kSkipArt = "sprSkipButton";
inline constexpr const char* kLevelLabelArt[] = {"sprZervText", "sprZervText2", "sprZervText3"};

// Shows the level while a shown row is transformable; a tap starts the
// sequence of the next level, or at level 3 opens the profile page.
class objPUButton2 : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onNotify(int n) override;
  void onTap() override;
};

// Older twin that nothing makes: levels 0 and 1 only.
class objPUButton : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
};

class objSkipButton : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
  void dumpFields(FieldWriter& out) const override;

  int countdown = 0;  // 0 until the point, then 1 to 31
};

class objZervText : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// Is either row of the shown pair transformable while the fusion is shown?
bool powerUpOffered();

}  // namespace tv
