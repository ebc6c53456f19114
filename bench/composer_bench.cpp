// The pair change with its picture rebuild, on the generated art: for two
// characters whose art is not yet loaded, and for two already loaded.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "core/composer.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "core/roster.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "selection/kind_names.hpp"

namespace {

using namespace tv;

constexpr std::size_t kCacheBytes = std::size_t{256} << 20;
constexpr std::string_view kBenchRunner = "objBenchRunner";  // the bench's own pair runner

struct Bench {
  Runtime runtime;
  PairRunner* runner = nullptr;

  Bench() {
    gfx().setImageCacheLimit(kCacheBytes);
    registerComposerKinds(runtime);
    runtime.registerKind<PairRunner>(kBenchRunner);
    // The pair change also makes the icons' maker: a plain object here.
    runtime.registerKind<Object>(kinds::objMakeIcon1);
    runtime.addScreen(Screen{"bench", 768, 1280, kBlack, {}});
    runtime.startScreen("bench");
    global = Globals{};
    loadRoster();
    runner = runtime.create<PairRunner>(kBenchRunner, 0, 0);
    runtime.create(kinds::objFinalSprite, 0, 0);
  }
  // The offered rows in a fixed order, paired off so that no pair repeats a row.
  std::vector<std::pair<int, int>> distinctPairs() const {
    std::vector<int> rows;
    for (const auto& entry : global.mastarcharlist) rows.push_back(rosterRowOf(entry.second));
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) pairs.emplace_back(rows[i], rows[i + 1]);
    return pairs;
  }
};

// Every decoded art frame is dropped before each pair change, so each one
// decodes the art of both characters from its files.
void BM_PairChangeNotLoaded(benchmark::State& state) {
  Bench b;
  const auto pairs = b.distinctPairs();
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gfx().setImageCacheLimit(0);
    gfx().setImageCacheLimit(kCacheBytes);
    const auto [left, right] = pairs[i++ % pairs.size()];
    state.ResumeTiming();
    change_vornel(*b.runner, left, right);
    state.PauseTiming();
    b.runtime.runFrameLogic();  // frees the removed objects
    state.ResumeTiming();
  }
  state.counters["fps30_budget_ms"] = 1000.0 / 30;
}
BENCHMARK(BM_PairChangeNotLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two characters again and again: their art stays decoded.
void BM_PairChangeLoaded(benchmark::State& state) {
  Bench b;
  const auto [left, right] = b.distinctPairs().front();
  change_vornel(*b.runner, left, right);
  for (auto _ : state) {
    change_vornel(*b.runner, left, right);
    state.PauseTiming();
    b.runtime.runFrameLogic();
    state.ResumeTiming();
  }
  state.counters["fps30_budget_ms"] = 1000.0 / 30;
}
BENCHMARK(BM_PairChangeLoaded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
