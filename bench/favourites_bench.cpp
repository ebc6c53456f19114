// The favourites with many records: the migration of a large older file, the
// pair change (whose star refresh reads the favourites) and whole frames of
// the main screen with the favourites list open and closed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "selection/favourites_store.hpp"
#include "selection/kind_names.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace tv;

// An older file with `keys` favourites "j and i" = 1 over rows 1 to 700.
std::string oldFavourites(int keys) {
  std::string text = "[favs]\n";
  for (int n = 0; n < keys; ++n)
    text += std::to_string(n % 700 + 1) + "and" + std::to_string(n / 700 + 1) + "=1\n";
  return text;
}

// `records` favourites that are on, each a pair of offered rows.
std::string favourites(int records) {
  std::vector<int> rows;
  for (int row = kFirstRow; row <= kLastRow; ++row)
    if (isOfferedRow(row)) rows.push_back(row);
  std::string text = "[fav]\n";
  const int n = static_cast<int>(rows.size());
  for (int k = 1; k <= records; ++k) {
    const int i = (k - 1) % (n * n);
    text += "num" + std::to_string(k) + "=" + favRecordText(rows[i / n], rows[i % n], true) + "\n";
  }
  return text + "[favcount]\ncount=" + std::to_string(records) + "\n";
}

void BM_MigrateOldFavourites(benchmark::State& state) {
  test::TempFolder folder;
  const std::string old = oldFavourites(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    folder.write(kOldFavouritesFile, old);
    folder.write(kFavouritesFile, "[imgcount]\ncount=3\n");
    state.ResumeTiming();
    migrateOldFavourites();
  }
}
BENCHMARK(BM_MigrateOldFavourites)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The main screen with `records` favourites, run until its start has settled.
struct MainScreen {
  test::TempFolder folder;
  Runtime runtime;

  ~MainScreen() { closeLogFile(); }
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;
  explicit MainScreen(int records) {
    gfx();
    folder.write(kFavouritesFile, favourites(records));
    openLogFile(workPath("tessaro-vindle.log"));  // as the program does
    forceSeed(3);
    setupProgram(runtime);
    runtime.startScreen("main");
    for (int i = 0; i < 60; ++i) runtime.runFrame();
  }
  void tap(double x, double y) {
    runtime.setPointer(x, y);
    runtime.pressPointer();
    runtime.runFrame();
    runtime.releasePointer();
    runtime.runFrame();
  }
  // A drawn frame, waited for.
  void frame() {
    runtime.runFrame();
    benchmark::DoNotOptimize(gfx().readPixel(nullptr, 0, 0));
  }
};

// Two pairs by turns, so that their art stays decoded; the star refresh reads
// the favourites on every pair change.
void BM_PairChangeWithFavourites(benchmark::State& state) {
  MainScreen m(static_cast<int>(state.range(0)));
  auto* runner = m.runtime.first<PairRunner>(kinds::objGLOBALS);
  if (runner == nullptr) {
    state.SkipWithError("no objGLOBALS");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    const bool odd = (i++ % 2) != 0;
    change_vornel(*runner, odd ? 12 : 34, odd ? 34 : 12);
    state.PauseTiming();
    m.runtime.runFrameLogic();
    state.ResumeTiming();
  }
  state.counters["budget_ms"] = 1000.0 / 30 / 4;
}
BENCHMARK(BM_PairChangeWithFavourites)
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The favourites' part of a pair change alone: the star refresh.
void BM_StarRefreshWithFavourites(benchmark::State& state) {
  MainScreen m(static_cast<int>(state.range(0)));
  for (auto _ : state) m.runtime.notify(kinds::objStar, 0);
  state.counters["budget_ms"] = 1000.0 / 30 / 4;
}
BENCHMARK(BM_StarRefreshWithFavourites)
    ->Arg(10000)
    ->Arg(19600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Whole frames with the favourites list closed (the comparison) and open.
void BM_FrameFavouritesClosed(benchmark::State& state) {
  MainScreen m(static_cast<int>(state.range(0)));
  for (auto _ : state) m.frame();
}
BENCHMARK(BM_FrameFavouritesClosed)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameFavouritesOpen(benchmark::State& state) {
  MainScreen m(static_cast<int>(state.range(0)));
  m.tap(716, 104);
  for (int i = 0; i < 5; ++i) m.frame();
  if (!m.runtime.exists(kinds::objFavScroll)) {
    state.SkipWithError("the favourites list did not open");
    return;
  }
  for (auto _ : state) m.frame();
  state.counters["budget_ms"] = 1000.0 / 30 / 4;
}
BENCHMARK(BM_FrameFavouritesOpen)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
