// The effects around the picture on the main screen: the frame that builds a
// golden aura (snapshot and rings), the steady frame with the aura, the tight
// glow and the lightning against the steady frame without effects, and the
// slowest frame of whole transformation sequences against the frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/runtime.hpp"
#include "scene/kind_names.hpp"
#include "scene/sequences.hpp"

namespace {

using namespace tv;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1000.0 / 30;

// The main screen with a transformable pair, settled after its reveal.
struct MainScreen {
  Runtime runtime;

  MainScreen() {
    const auto dir = std::filesystem::temp_directory_path() / "tv-effects-bench";
    std::filesystem::create_directories(dir);
    setWorkingFolder(dir.string());
    gfx();
    setupProgram(runtime);
    runtime.startScreen("main");
    auto* globals = runtime.first<PairRunner>(kinds::objGLOBALS);
    globals->vorn1 = 5;
    globals->vorn2 = 31;
    runtime.notify(kinds::objGLOBALS, 0);
    frames(40);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frameDrawn();
  }
  // One frame, waited for until its picture is drawn: the renderer may work
  // behind the program, and a frame's time then lands on a later one.
  void frameDrawn() {
    runtime.runFrame();
    gfx().readPixel(nullptr, 0, 0);
  }
  Object& composer() { return *runtime.first(kinds::objFinalSprite); }
  // The aura, the tight glow and the lightning of level 2, shown.
  void addLastingEffects() {
    global.zerv = 2;
    Object& c = composer();
    runtime.create(kinds::objAuraImg2, c.x, c.y);
    runtime.create(kinds::objAuraImg, c.x, c.y);
    runtime.create(kinds::objZVLightning, c.x, c.y);
    frames(3);
  }
};

void BM_GoldenAuraFrame(benchmark::State& state) {
  MainScreen m;
  for (auto _ : state) {
    Object& c = m.composer();
    m.runtime.create(kinds::objAuraImg, c.x, c.y);
    m.frameDrawn();
    state.PauseTiming();
    m.runtime.destroyAll(kinds::objAuraImg);
    m.frameDrawn();
    state.ResumeTiming();
  }
  state.counters["fps30_budget_ms"] = kBudgetMs;
}
BENCHMARK(BM_GoldenAuraFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SteadyFrameWithoutEffects(benchmark::State& state) {
  MainScreen m;
  for (auto _ : state) m.frameDrawn();
}
BENCHMARK(BM_SteadyFrameWithoutEffects)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SteadyFrameWithAuraGlowAndLightning(benchmark::State& state) {
  MainScreen m;
  m.addLastingEffects();
  for (auto _ : state) m.frameDrawn();
}
BENCHMARK(BM_SteadyFrameWithAuraGlowAndLightning)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration is a whole sequence of the level, from the tap to the end of
// its tail, each frame drawn; max_frame_ms is the slowest frame of them all.
void BM_WholeSequence(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  MainScreen m;
  double slowest = 0;
  for (auto _ : state) {
    global.zerv = level - 1;
    startSequence(m.runtime, level);
    const int frames = (level == 1 ? 45 : 55) + 121;
    for (int i = 0; i < frames; ++i) {
      const auto start = Clock::now();
      m.frameDrawn();
      const std::chrono::duration<double, std::milli> took = Clock::now() - start;
      slowest = std::max(slowest, took.count());
    }
  }
  state.counters["max_frame_ms"] = slowest;
  state.counters["fps30_budget_ms"] = kBudgetMs;
}
BENCHMARK(BM_WholeSequence)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
