// The older favourites list `objFavScroll_new`: the favourites list over the
// records of the older file savedata.ini, captioned right row first.
#pragma once

#include "selection/favourites_list.hpp"

namespace tv {

class objFavScroll_new : public objFavScroll {
 protected:
  std::vector<FavRecord> records(bool& readable) const override;
  std::string caption(int left, int right) const override;
};

}  // namespace tv
