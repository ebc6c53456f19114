// The older sectioned list for a larger roster: the list `objScrollL_new` with
// its block rows `objScrollBarN1`..`objScrollBarN14` (50 rows each, woken and
// put to sleep a block at a time), its earlier copy `object81`, the section
// buttons `objGENButton` and the older row `objScrollBar_new`. No live screen
// places them; `--screen older-list` does.
#pragma once

#include <array>
#include <build_settings.hpp>
#include <string>

#include "platform/runtime.hpp"
#include "selection/drag_list.hpp"

namespace tv {

// Rows of the older list: one past the last row of section 4. Rows past the
// roster's own have no name and no picture, and are never applied.
constexpr int kOlderRosterSize = settings::kOlderSection4End + 1;
static_assert(settings::kOlderSection1End < settings::kOlderSection2End &&
              settings::kOlderSection2End < settings::kOlderSection3End &&
              settings::kOlderSection3End < settings::kOlderSection4End);
// Rows per block kind, and the number of block kinds.
constexpr int kOlderBlockRows = 50;
constexpr int kOlderBlocks = 14;
static_assert(kOlderRosterSize <= kOlderBlockRows * kOlderBlocks);
constexpr int kSectionButtons = 5;

// `objScrollL_new`, or with `early` its earlier copy `object81`.
class objScrollLNew : public Object {
 public:
  explicit objScrollLNew(bool early) : early_(early) {}
  void onCreate() override;
  void onEndStep() override;
  void onGlobalPress() override;
  void onGlobalRelease() override;
  void dumpFields(FieldWriter& w) const override;

  int open = 0;
  DragList drag;
  std::array<Handle, kSectionButtons> buttons{};
  // global.tactiveN1..N14: 1 while that block is awake.
  std::array<int, kOlderBlocks> tactive{};

 private:
  void slide();
  void wakeAndSleepBlocks();
  bool early_;
};

// An older row: a block row of `objScrollL_new` (`block` 1..14) or, with
// block 0, `objScrollBar_new`, which follows the live left list and applies
// its row to the right side when tapped.
class objOlderRow : public Object {
 public:
  explicit objOlderRow(int block) : block_(block) {}
  void onCreate() override;
  void onEndStep() override;
  void onTap() override;
  bool hasDraw() const override { return true; }
  void onDraw() override;
  void dumpFields(FieldWriter& w) const override;

  int posnum = 0;
  std::string mytext;

 private:
  int block_;
  ImageRef badges_;
};

class objGENButton : public Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onTap() override;
};

// The frame of `sprScrollBar` for an older row that is not the right pick:
// 1 to 5 by section.
int olderSectionFrame(int row);
// The older caption: "#" + the row padded to three digits + " " + its name.
std::string olderCaption(int row);
// Registers the kinds of this file.
void registerOlderListKinds(Runtime& runtime);

}  // namespace tv
