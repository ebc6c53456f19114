// The error report: a yes/no question whose yes sends an analytics event with
// the shown pair and shows a thank-you notice.
#pragma once

#include <string>

#include "platform/runtime.hpp"

namespace tv {

// The question, centred and white.
class objSendErrorTxt : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext;
};

// An answer button: frame 0 yes, frame 1 no; deaf to taps for its first 5 frames.
class objYN : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  void onTap() override;
  void onKey(Key key) override;  // Back answers no
  void dumpFields(FieldWriter& w) const override;

  int wait = 1;
};

// The thank-you notice: after 45 frames it ends the dimming and itself.
class objErrorSentTxt : public objSendErrorTxt {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
};

}  // namespace tv
