// Battle texts of a battle-style background: the fusion's name with a level,
// and the line announcing it.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

class objBGText : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  int ranlvl = 0;  // 0 to 99, drawn as the fusion's level
};

class objBGText2 : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// The test picture objBGText writes when made in a frame with a release.
inline constexpr const char* kBattleTestPicture = "Player_Custom_Sprite.png";

}  // namespace tv
