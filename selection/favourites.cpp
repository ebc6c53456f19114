#include "selection/favourites.hpp"

#include <string>

#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/roster.hpp"
#include "core/screen_objects.hpp"
#include "platform/services.hpp"
#include "selection/favourites_store.hpp"
#include "selection/kind_names.hpp"
#include "selection/picks.hpp"

namespace tv {

// [SECTION] Star --------------------------------------------------------------

void objStar::onCreate() {
  sprite = coreArt("sprStar");
  image_speed = 0;
  image_index = 0;
  mynumber = -1;
}

void objStar::onTap() {
  if (!noAnimationOrPopup()) return;
  const int left = global.vornarg1;
  const int right = global.vornarg2;
  analyticsEvent("Favorited " + std::to_string(left) + " x " + std::to_string(right));
  const bool on = image_index == 0;
  image_index = on ? 1 : 0;
  // Only pairs of roster rows are stored (there is none before the first pair).
  if (isRosterRow(left) && isRosterRow(right)) storeFavourite(left, right, on);
  // The refresh shows what the file holds, also after a failed write.
  refresh();
}

void objStar::onNotify(int n) {
  if (n == 0) refresh();
}

void objStar::refresh() {
  const StarLookup lookup = findFavourite(global.vornarg1, global.vornarg2);
  if (lookup.found) mynumber = lookup.number;
  image_index = lookup.found ? 1 : 0;
}

void objStar::dumpFields(FieldWriter& w) const {
  w.field("mynumber", static_cast<double>(mynumber));
}

// [SECTION] Favourites button -------------------------------------------------

void objStarGet::onCreate() {
  sprite = coreArt("sprStarGet");
  image_speed = 0;
}

void objStarGet::onTap() {
  if (!selectionIdle()) return;
  Runtime& r = runtime();
  r.create(kinds::objOverlay, 0, 0);
  r.create(kinds::objFavScroll, 0, 0);
}

// [SECTION] Migration ---------------------------------------------------------

void objUpdateFavs::onCreate() {
  removeStaleFavouriteTemps();
  migrateOldFavourites();
}

}  // namespace tv
