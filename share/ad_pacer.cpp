/*
 * Drives interstitials with two alarms per object: alarm 0 polls the SDK status, alarm 1 ends or
 * completes the attempt. The start-up controller loads at program start, polls until an advert is
 * ready or its deadline comes, then moves on and creates the pacer in its onDestroy. The pacer
 * keeps polling and shows an advert only once global.count4ad is high enough.
 */
#include "share/ad_pacer.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/screen_objects.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "share/ad_units.hpp"
#include "share/kind_names.hpp"

namespace tv {

void objStartUpAd::onCreate() {
  // The controller stands where the loading indicator turns.
  sprite = coreArt("sprStartUpLoading");
  image_speed = 0.25;
  alarm[0] = kPollEvery;
  alarm[1] = kLeaveAt;
}

void objStartUpAd::onProgramStart() {
  logLine("--Ad STatus: " + adsInterstitialStatus());
  adsInit(adUnits().liveInterstitial);
  adsLoadInterstitial();
}

void objStartUpAd::onAlarm(int index) {
  if (index == 1) {
    leave();
    return;
  }
  if (index != 0) return;
  // A poll that falls on the deadline gives way to it: the leave comes first,
  // so the screen never outlasts its deadline (the pacer shows the advert).
  if (alarm[1] == 1) {
    // Disarmed so the deadline cannot trigger a second leave. With polls every 60 frames, the
    // fifth falls on frame 300 together with the deadline.
    alarm[1] = -1;
    leave();
    return;
  }
  poll();
}

void objStartUpAd::poll() {
  const std::string status = adsInterstitialStatus();
  if (status == "Ready") {
    adsShowInterstitial();
    logLine("--Ad STatus: " + adsInterstitialStatus());
    // Replaces what is left of the deadline; a show at frame 240 leaves at 245. Alarm 0 stays
    // unarmed, so polling ends here.
    alarm[1] = kLeaveAfterShow;
    return;
  }
  logLine("--Ad STatus: " + status);
  adsInit(adUnits().liveInterstitial);
  adsLoadInterstitial();
  alarm[0] = kPollEvery;
}

void objStartUpAd::leave() {
  runtime().gotoNextScreen();
  destroy();
}

void objStartUpAd::onDestroy() {
  runtime().create(kinds::objIngameSplash2, 0, 0);  // persistent
}

// The ad pacer.

void objIngameSplash2::onCreate() {
  persistent = true;
  adsInit(adUnits().liveInterstitial);
  logLine("adstatus" + adsInterstitialStatus());
  loaded = 0;
  alarm[0] = kFirstPoll;
}

void objIngameSplash2::onAlarm(int index) {
  if (index == 0) poll();
  if (index == 1) show();
}

void objIngameSplash2::poll() {
  const std::string status = adsInterstitialStatus();
  logLine("adstatus" + status);
  if (status == "Ready") {
    logLine("Ad is READY! waiting for count");
    // A count of 15 is not yet due, 16 is.
    if (global.count4ad > kDueAbove) {
      logLine("Loaded =1");
      loaded = 1;
      alarm[1] = kShowAfter;
    }
  } else {
    logLine("Loading AD!");
    adsInit(adUnits().liveInterstitial);
    adsLoadInterstitial();
  }
  // Rearmed on every path. The show comes after 5 frames, well before the next poll at 120, so one
  // due poll gives one show.
  alarm[0] = kPollEvery;
}

void objIngameSplash2::show() {
  logLine("adstatus" + adsInterstitialStatus());
  logLine("Trying to show AD!");
  adsShowInterstitial();
  logLine("Loaded =0");
  loaded = 0;
  global.count4ad = 0;
}

void objIngameSplash2::dumpFields(FieldWriter& w) const {
  w.field("loaded", loaded);
}

}  // namespace tv
