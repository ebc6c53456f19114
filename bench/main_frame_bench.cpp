// A steady frame of the main screen (the picture shown, nothing moving)
// against an empty frame (clear and present), timed side by side.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/main_screen.hpp"

namespace tv::bench {
namespace {

using Clock = std::chrono::steady_clock;

void BM_MainScreenFrame(benchmark::State& state) {
  MainScreen s;
  for (int i = 0; i < 60; ++i) s.frame();
  Graphics& g = gfx();
  const Colour background = s.runtime.screen().background;
  double frameSeconds = 0, emptySeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    s.frame();
    waitForDrawing();
    const auto drawn = Clock::now();
    state.PauseTiming();
    g.beginFrame(background);
    g.present();
    waitForDrawing();
    const auto empty = Clock::now();
    state.ResumeTiming();
    frameSeconds += std::chrono::duration<double>(drawn - start).count();
    emptySeconds += std::chrono::duration<double>(empty - drawn).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frameSeconds / n * 1e3;
  state.counters["empty_ms"] = emptySeconds / n * 1e3;
  state.counters["ratio"] = emptySeconds > 0 ? frameSeconds / emptySeconds : 0;
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace tv::bench
