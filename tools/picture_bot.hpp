// The picture bot: applies pair after pair through the live pair change and
// saves the composed picture of each as VRN_<right>x<left>.png.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

class objSaveBot : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void dumpFields(FieldWriter& w) const override;

  int count = 0;   // the right row of the next capture
  int count2 = 1;  // the left row
  int bound;       // botRowBound
  bool done = false;

 private:
  void capture() const;
  void apply(int left, int right) const;
};

void registerPictureBotKinds(Runtime& runtime);

}  // namespace tv
