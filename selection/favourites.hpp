// The favourite star `objStar`, which shows and toggles whether the shown pair
// is a favourite, the favourites button `objStarGet`, which opens the
// favourites list, and the migration of the older favourites `objUpdateFavs`.
#pragma once

#include "platform/runtime.hpp"

namespace tv {

class objStar : public Object {
 public:
  void onCreate() override;
  void onTap() override;
  void onNotify(int n) override;  // 0: the refresh
  void dumpFields(FieldWriter& w) const override;

  long long mynumber = -1;  // the last record found "on" for the shown pair

 private:
  void refresh();
};

class objStarGet : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

// Runs the migration when created.
class objUpdateFavs : public Object {
 public:
  void onCreate() override;
};

}  // namespace tv
