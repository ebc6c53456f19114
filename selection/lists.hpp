// The sliding character lists and their picker buttons: the lists
// `objScrollL`/`objScrollR` with one row `objScrollBar`/`objScrollBarR` per
// offered character, the pickers `objPart2`/`objPart1` that open and close
// them and apply the pending pick, the pickers' shadow `objButtonShadow` and
// their badge `objNewicon`.
#pragma once

#include <string>

#include "platform/runtime.hpp"
#include "selection/drag_list.hpp"
#include "selection/side.hpp"

namespace tv {

// List states.
constexpr int kClosed = 0, kOpening = 1, kOpen = 2, kClosing = -1;
// Distance between two rows.
constexpr double kRowPitch = 54;
// Drawing depths, all in front of the modal dimming layer.
constexpr int kRowDepth = -2500;
constexpr int kPickerDepth = 0, kPickerOpenDepth = -3000;

class objScroll : public Object {
 public:
  explicit objScroll(Side side) : side_(side) {}
  void onCreate() override;
  void onEndStep() override;
  void onGlobalPress() override;
  void onGlobalRelease() override;
  void dumpFields(FieldWriter& w) const override;

  Side side() const { return side_; }
  SideGeometry geometry() const;

  int open = kClosed;
  DragList drag;

 private:
  Side side_;
};

class objScrollBar : public Object {
 public:
  explicit objScrollBar(Side side) : side_(side) {}
  void onCreate() override;
  void onEndStep() override;
  void onAlarm(int index) override;
  void onTap() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  int ynum = 0;
  int posnum = 0;
  int transformable = 0;
  std::string mytext;

 private:
  Side side_;
  ImageRef badges_;
};

class objPart : public Object {
 public:
  explicit objPart(Side side) : side_(side) {}
  void onCreate() override;
  void onEndStep() override;
  void onTap() override;
  void onKey(Key key) override;
  void onNotify(int n) override;
  bool hasDraw() const override { return true; }
  void onDraw() override { drawSelf(); }
  void dumpFields(FieldWriter& w) const override;

  Handle shadow = kNoone;
  Handle badge = kNoone;

 private:
  // Starts the closing slide and applies the pending pick.
  void close(objScroll& list);
  Side side_;
};

// Drawn only over pixels already drawn.
class objButtonShadow : public Object {
 public:
  void onCreate() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
};

// The pickers' badge: no steps of its own; its picker shows and places it.
class objNewicon : public Object {
 public:
  void onCreate() override;
};

// The side's list, or null.
objScroll* sideList(Side side);
// The list state of a side; 0 when the list does not exist.
int listState(Side side);

}  // namespace tv
