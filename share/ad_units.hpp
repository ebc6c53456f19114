// The five ad units of the build, by role, and the banner's display size.
#pragma once

#include <string>

namespace tv {

struct AdUnits {
  std::string liveInterstitial;  // start-up screen, pacer, objIngameSplash, objSplashTest
  std::string banner;            // obj_BannerAd, and obj_LoadAds as an interstitial unit
  std::string olderPreload;      // obj_LoadAds_newOLD
  std::string olderPacer;        // objIngameSplashOLD
  std::string bannerTest;        // object78
};

// The units in use: the build settings unless replaced (tests).
const AdUnits& adUnits();
void setAdUnits(AdUnits units);
AdUnits buildAdUnits();

// The display's size in pixels (the room's when no graphics are open).
double adDisplayWidth();
double adDisplayHeight();

}  // namespace tv
