// The older background scene objBG2_new, kept beside the live one.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// The older scene variant: places the composed picture itself, knows only the
// rows sprBack2 to sprBack8. Nothing creates it.
class objBG2_new : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onNotify(int n) override;
  void dumpFields(FieldWriter& w) const override;
  void layout();
  int layouts = 0;
};

}  // namespace tv
