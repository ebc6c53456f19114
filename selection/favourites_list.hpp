// The favourites list `objFavScroll`: a drag-scrolled list with one row
// `objScrollBarFav` per favourite that is on, each with its caption
// `objBarText` and two badges `objVRNSSprite`; a row's tap applies its pair.
// With no favourites the notice `obNoFavs` shows instead. `objBackButtonFav`
// closes the list where a screen places one.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "selection/drag_list.hpp"
#include "selection/favourites_store.hpp"

namespace tv {

// Distance between two favourites rows.
constexpr double kFavRowPitch = 54;
// A row this far above or below the screen, and what it carries, is not seen.
constexpr double kFavSeenMargin = 2 * kFavRowPitch;
// Drawing depths, all in front of the modal dimming layer.
constexpr int kFavListDepth = -2600;
constexpr int kFavRowDepth = -2700;
constexpr int kFavCaptionDepth = -2750;
constexpr int kNoFavsDepth = -2850;

class objFavScroll : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
  void onGlobalPress() override;
  void onGlobalRelease() override;
  void onKey(Key key) override;
  void dumpFields(FieldWriter& w) const override;

  DragList drag;

 protected:
  // The rows to show, and whether their file could be read.
  virtual std::vector<FavRecord> records(bool& readable) const;
  // A row's caption: the left row's first name half, then the right row's second.
  virtual std::string caption(int left, int right) const;

 private:
  // Keeps only the rows near the screen awake, so that a frame costs the
  // same however many favourites there are.
  void restRows();
  std::vector<Handle> rows_;  // by place in the list
  bool resting_ = false;      // rows out of sight sleep (once their flags are set)
  int awakeFirst_ = 0, awakeLast_ = -1;
  double placedY_ = 0;             // the list's y when the sleeping rows were placed
  std::vector<Handle> stillBusy_;  // out of sight, but waiting for an alarm
};

class objScrollBarFav : public Object {
 public:
  void onCreate() override;
  void onEndStep() override;
  void onAlarm(int index) override;  // 0: transformable flags; 1: apply
  void onTap() override;
  void onDestroy() override;
  void dumpFields(FieldWriter& w) const override;
  // Puts the row with its caption and badges to sleep, or wakes them.
  void setAsleepWithParts(bool asleep);
  bool busy() const { return alarm[0] >= 0 || alarm[1] >= 0; }

  int posnum = 0;
  int vrnnum1 = 0, vrnnum2 = 0;  // left and right row
  std::string mytext;
  int transformable1 = 0, transformable2 = 0;  // of the left and the right row
  Handle madeBy = kNoone;                      // the list that made it
  Handle caption = kNoone;
  Handle badgeLeft = kNoone, badgeRight = kNoone;

 private:
  void apply();
};

class objBarText : public Object {
 public:
  bool hasDraw() const override { return true; }
  void onCreate() override;
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext;
  int cen = 0;  // 1: centred
};

// A row's badge: no steps; drawn as its frame.
class objVRNSSprite : public Object {
 public:
  void onCreate() override;
};

// The notices shown in place of the list.
inline constexpr const char* kNoFavouritesText = "You currently have#no favorites saved!";
inline constexpr const char* kFavouritesUnreadableText = "Favourites could not be read";

class obNoFavs : public Object {
 public:
  void onCreate() override;
  void onAlarm(int index) override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  std::string mytext = kNoFavouritesText;
};

class objBackButtonFav : public Object {
 public:
  void onCreate() override;
  void onTap() override;
};

}  // namespace tv
