#include "selection/older_favourites.hpp"

#include "core/globals.hpp"
#include "core/roster.hpp"

namespace tv {

std::vector<FavRecord> objFavScroll_new::records(bool& readable) const {
  readable = true;
  return listOldFavourites();
}

// The right row's first name half, then the left row's second.
std::string objFavScroll_new::caption(int left, int right) const {
  return global.vrn.str(right, vrncol::kHalf1) + global.vrn.str(left, vrncol::kHalf2);
}

}  // namespace tv
