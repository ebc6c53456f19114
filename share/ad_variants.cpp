/*
 * Runs the variant pacers and probes on the interstitial calls of the SDK. For the pacers, alarm 0
 * polls and alarm 1 forces one attempt, and both reach the show through onNotify(0). The
 * splashloaded flag is shared by both variants: a ready poll sets it and a show clears it.
 */
#include "share/ad_variants.hpp"

#include "core/globals.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "share/kind_names.hpp"
#include "tools/kind_names.hpp"

namespace tv {

int& splashloaded() {
  static int flag = 0;
  return flag;
}

void AdPreload::onProgramStart() {
  // The member pointer is resolved only here, so units replaced after construction still count.
  adsInit(adUnits().*unit_);
  adsLoadInterstitial();
}

// [SECTION] Variant pacers ----------------------------------------------------

const std::string& IngameSplashVariant::unit() const {
  return older_ ? adUnits().olderPacer : adUnits().liveInterstitial;
}

void IngameSplashVariant::initAndLoad() {
  adsInit(unit());
  adsLoadInterstitial();
}

void IngameSplashVariant::onCreate() {
  alarm[0] = kFirstPoll;
  alarm[1] = kForcedAttempt;
}

void IngameSplashVariant::onProgramStart() {
  logLine("--Splash Ad Game start ");
  initAndLoad();
}

void IngameSplashVariant::onAlarm(int index) {
  if (index == 0) poll();
  if (index == 1) onNotify(0);
}

void IngameSplashVariant::poll() {
  // Rearmed before the early returns below, so polling goes on whatever this poll finds.
  alarm[0] = kPollEvery;
  logLine("--Looping through alarm 0 ");
  logLine("--global.splashloaded = " + std::to_string(splashloaded()));
  // Once the flag is set, the older variant only logs and rearms until a show clears it.
  if (older_ && splashloaded() != 0) return;
  const std::string status = adsInterstitialStatus();
  // The live variant also counts statuses other than "Ready" here, but onNotify still shows only
  // on "Ready".
  const bool ready = older_ ? status == "Ready" : status != "Not Ready";
  if (!ready) {
    logLine("--Ad STatus: (Int was not READY)" + status);
    initAndLoad();
    return;
  }
  logLine("--Ad STatus: (Int was READY) " + status);
  splashloaded() = 1;
  if (!older_ && global.count4ad > kDueAbove) onNotify(0);
}

void IngameSplashVariant::onNotify(int n) {
  if (n != 0) return;
  logLine("--Will user be started");
  // Leaving here keeps the flag and the counter, so a live variant that is due can try again at a
  // later poll.
  if (adsInterstitialStatus() != "Ready") return;
  adsShowInterstitial();
  logLine("--MAIN! Ad STatus: (USER EVENT 0 STARTED) " + adsInterstitialStatus());
  splashloaded() = 0;
  global.count4ad = 0;
}

// [SECTION] Probes ------------------------------------------------------------

void objSplashTest::onCreate() {
  adsInit(adUnits().liveInterstitial);
  logLine("adstatus" + adsInterstitialStatus());
}

void objSplashTest::onGlobalPress() {
  // A further press before the alarm runs just sets it to 1 again, so presses do not queue up.
  alarm[0] = 1;
}

void objSplashTest::onAlarm(int index) {
  if (index == 1) {  // the show step, which nothing arms
    logLine("Trying to show AD!");
    adsShowInterstitial();
    return;
  }
  if (index != 0) return;
  const std::string status = adsInterstitialStatus();
  logLine("adstatus=" + status);
  if (status == "Ready") {
    logLine("Ad is already loaded");
    runtime().create(kinds::object7, x, y);
  } else if (status == "Not Ready") {
    logLine("Loading AD!");
    adsInit(adUnits().liveInterstitial);
    adsLoadInterstitial();
  }
}

void object80::onProgramStart() {
  adsShowInterstitial();
}

}  // namespace tv
