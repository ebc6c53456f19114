// Older advert objects and probes that nothing creates: each acts only on a
// screen that places it.
#pragma once

#include <string>

#include "platform/runtime.hpp"
#include "share/ad_units.hpp"

namespace tv {

// The variant pacers' flag: 1 once a poll found an interstitial ready, 0
// after a show (global.splashloaded).
int& splashloaded();

// A preload at program start with one unit; nothing shows it (kinds
// obj_LoadAds with the banner unit, obj_LoadAds_newOLD with the older
// preload unit).
class AdPreload : public Object {
 public:
  explicit AdPreload(std::string AdUnits::*unit) : unit_(unit) {}
  void onProgramStart() override;

 private:
  std::string AdUnits::*unit_;
};

// The variant pacers: first poll at frame 80, then every 120 frames, and one
// forced attempt at frame 160 whatever the counter. objIngameSplash (live
// unit) shows from a poll that finds anything but "Not Ready" when the
// counter is above 15; objIngameSplashOLD (older pacer unit) polls only
// until it finds one ready and never shows from a poll.
class IngameSplashVariant : public Object {
 public:
  static constexpr int kFirstPoll = 80;
  static constexpr int kPollEvery = 120;
  static constexpr int kForcedAttempt = 160;
  static constexpr int kDueAbove = 15;

  explicit IngameSplashVariant(bool older) : older_(older) {}
  void onCreate() override;
  void onProgramStart() override;
  void onAlarm(int index) override;
  void onNotify(int n) override;

 private:
  const std::string& unit() const;
  void poll();
  void initAndLoad();
  bool older_;
};

// A touch-driven probe: a press anywhere polls one frame later; it loads when
// not ready and makes a test particle when ready, and never shows.
class objSplashTest : public Object {
 public:
  void onCreate() override;
  void onGlobalPress() override;
  void onAlarm(int index) override;
};

// A bare show at program start, with nothing loaded.
class object80 : public Object {
 public:
  void onProgramStart() override;
};

}  // namespace tv
