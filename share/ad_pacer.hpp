// The live interstitials: the start-up screen's controller, which tries one
// interstitial before the main screen, and the ad pacer, which lives on
// through the main screen and shows one when one is ready and more than 15
// pair changes have passed since the last.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

// Polls every 60 frames from frame 60 and shows the first ready interstitial;
// leaves for the next screen 5 frames after the show or at frame 300 at the
// latest, and leaves the pacer behind.
class objStartUpAd : public Object {
 public:
  static constexpr int kPollEvery = 60;
  static constexpr int kLeaveAt = 300;
  static constexpr int kLeaveAfterShow = 5;

  void onCreate() override;
  void onProgramStart() override;
  void onAlarm(int index) override;
  void onDestroy() override;

 private:
  void poll();
  void leave();
};

// Persistent. Polls 30 frames after its creation and then every 120 frames;
// a due ready poll arms the show 5 frames later.
class objIngameSplash2 : public Object {
 public:
  static constexpr int kFirstPoll = 30;
  static constexpr int kPollEvery = 120;
  static constexpr int kShowAfter = 5;
  static constexpr int kDueAbove = 15;  // pair changes since the last show

  void onCreate() override;
  void onAlarm(int index) override;
  void dumpFields(FieldWriter& w) const override;

  int loaded = 0;  // 1 between a due ready poll and the show

 private:
  void poll();
  void show();
};

}  // namespace tv
