/*
 * Ties the advert classes to their kind names and hooks the shared splashloaded flag into restart
 * and the field dump.
 */
#include "share/ad_kinds.hpp"

#include <memory>

#include "platform/runtime.hpp"
#include "share/ad_pacer.hpp"
#include "share/ad_variants.hpp"
#include "share/banner_ads.hpp"
#include "share/kind_names.hpp"

namespace tv {

void registerAdKinds(Runtime& runtime) {
  // The flag is a function static that outlives a restart, so it is cleared here.
  runtime.onRestart([] { splashloaded() = 0; });
  runtime.addGlobalsWriter([](FieldWriter& w) { w.field("global.splashloaded", splashloaded()); });

  runtime.registerKind<objStartUpAd>(kinds::objStartUpAd);
  runtime.registerKind<objIngameSplash2>(kinds::objIngameSplash2);
  runtime.registerKind<obj_BannerAd>(kinds::obj_BannerAd);
  runtime.registerKind<object78>(kinds::object78);
  runtime.registerKind<object80>(kinds::object80);
  runtime.registerKind<objSplashTest>(kinds::objSplashTest);
  // A factory is needed because AdPreload takes a constructor argument, the member of AdUnits to
  // load.
  runtime.registerKind(kinds::obj_LoadAds,
                       [] { return std::make_unique<AdPreload>(&AdUnits::banner); });
  runtime.registerKind(kinds::obj_LoadAds_newOLD,
                       [] { return std::make_unique<AdPreload>(&AdUnits::olderPreload); });
  // The bool picks the variant: false uses the live unit, true the older pacer unit and its
  // stricter polling.
  runtime.registerKind(kinds::objIngameSplash,
                       [] { return std::make_unique<IngameSplashVariant>(false); });
  runtime.registerKind(kinds::objIngameSplashOLD,
                       [] { return std::make_unique<IngameSplashVariant>(true); });
}

}  // namespace tv
