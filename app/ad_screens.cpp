/*
 * Builds two screens that take the main screen's size and background but none of its objects. Both
 * start from the same bare screen and assign their whole placement list, so the caller gets a
 * finished value to register.
 */
#include "app/ad_screens.hpp"

#include "app/main_screen.hpp"
#include "core/kind_names.hpp"
#include "core/screen_objects.hpp"
#include "share/kind_names.hpp"

namespace tv {

namespace {

Screen adScreenOf(const char* name) {
  const Screen main = mainScreen();
  Screen screen;
  screen.name = name;
  screen.width = main.width;
  screen.height = main.height;
  screen.background = kMainBackground;
  return screen;
}

}  // namespace

Screen startUpScreen() {
  Screen screen = adScreenOf("startup");
  // Half the width, 384 for a main screen 768 wide, so the logo and the indicator's controller are
  // placed at the same x.
  const double cx = screen.width / 2.0;
  screen.placements = {
      {kinds::Logo, cx, 560, [](Object& o) { o.sprite = coreArt("sprStartUpLogo"); }},
      // The controller turns the loading indicator under the logo.
      {kinds::objStartUpAd, cx, 780},
  };
  return screen;
}

Screen adsScreen() {
  Screen screen = adScreenOf("ads");
  screen.placements = {
      {kinds::obj_BannerAd, 0, 0},
      {kinds::obj_LoadAds, 0, 0},
      {kinds::obj_LoadAds_newOLD, 0, 0},
      {kinds::objIngameSplash, 0, 0},
      {kinds::objIngameSplashOLD, 0, 0},
      {kinds::objSplashTest, screen.width / 2.0, screen.height / 2.0},
      {kinds::object78, 0, 0},
      {kinds::object80, 0, 0},
  };
  return screen;
}

}  // namespace tv
