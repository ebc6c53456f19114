// A headless main screen run in the test process, driven frame by frame with
// the same input a script gives: the pointer moves, presses and releases, keys.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "selection/lists.hpp"
#include "support/temp_folder.hpp"

namespace tv::testing {

// Places on the main screen that the tests tap.
struct Point {
  double x, y;
};
constexpr Point kLeftPickerClosed{130, 1190};
constexpr Point kRightPickerClosed{625, 1190};
constexpr Point kLeftPickerOpen{625, 1190};   // the open left picker stands at x 537
constexpr Point kRightPickerOpen{185, 1190};  // the open right picker stands at x 97.8
constexpr Point kRandomL{222, 1052}, kSwap{330, 1052}, kRandomLR{438, 1052}, kRandomR{546, 1052};

class MainRun {
 public:
  // Starts the main screen with the first pair (left, right) and runs until
  // its reveal lets the guarded buttons answer; 0 keeps the seeded random
  // first pair, which has no dark reveal layer, and runs no frame yet.
  explicit MainRun(int left = 0, int right = 0, unsigned long long seed = 7);
  ~MainRun();
  MainRun(const MainRun&) = delete;
  MainRun& operator=(const MainRun&) = delete;

  Runtime& runtime() { return *runtime_; }
  // Applies (left, right) as the start-up object does: pair to apply, pending
  // picks, pair change.
  void applyPair(int left, int right);
  // Runs n frames; they are drawn only while `drawing` is set.
  void run(int n = 1);
  bool drawing = false;
  // Runs frames until no sequence or reveal holds the buttons (at most 300).
  void settle();
  // Input for the next frame.
  void move(double x, double y) { runtime_->setPointer(x, y); }
  void press() { runtime_->pressPointer(); }
  void release() { runtime_->releasePointer(); }
  void key(Key k) { runtime_->pressKey(k); }
  // Moves and presses in one frame and releases in the next: the tap acts in
  // the second of the two frames run.
  void tap(Point p);
  // Taps a picker and runs until its list is fully open (checked).
  void openList(Side side);

  objScroll& list(Side side);
  Object& picker(Side side);
  // The row of offered entry `entry` of a side.
  objScrollBar& row(Side side, int entry);
  // Where row `entry` of the open list stands now (its middle).
  Point rowPoint(Side side, int entry);
  // The letter button of 'A'..'Z'.
  Object& letter(char c);
  Point letterPoint(char c);
  // Layouts run by the scene so far.
  int sceneLayouts();

  // A pixel of the screen surface as last drawn.
  Rgba pixel(int x, int y);

 private:
  test::TempFolder workdir_;  // the working folder while the run lives
  std::unique_ptr<Runtime> runtime_;
};

// The headless graphics of the test process, opened on first use.
Graphics& testGraphics();

}  // namespace tv::testing
