// The program's main screen in this process, settled after its first pair,
// for the benchmarks of pair changes and frames.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <utility>
#include <vector>

#include "core/composer.hpp"
#include "core/pair_change.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace tv::bench {

// Processor time of the whole process (every thread, the GL driver's too).
inline double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Returns once everything drawn so far is finished.
inline void waitForDrawing() {
  benchmark::DoNotOptimize(gfx().readPixel(nullptr, 0, 0));
}

struct MainScreen {
  Runtime runtime;
  PairRunner* runner = nullptr;
  objFinalSprite* picture = nullptr;

  MainScreen();
  // The offered rows in a fixed order, paired off so that no pair repeats a row.
  std::vector<std::pair<int, int>> distinctPairs() const;
  // A pair change as a tap on a pair button makes it: the change and the
  // logic of the frame it happens in.
  void change(std::pair<int, int> pair);
  // One whole frame, presented.
  void frame();
  // Frames until the reveal of the last change has played out, then waits
  // for the drawing: the next change starts from a settled screen, as a
  // user's does, not behind the frames of the one before.
  void settle();
};

}  // namespace tv::bench
