// A steady frame of the main screen (the picture shown, nothing moving)
// against an empty frame (clear and present), timed side by side, with the
// processor time of each (every thread: the software GL's clear alone takes
// several milliseconds of it).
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
  double frameSeconds = 0, emptySeconds = 0, frameCpu = 0, emptyCpu = 0;
  for (auto _ : state) {
    const double cpu = processSeconds();
    const auto start = Clock::now();
    s.frame();
    waitForDrawing();
    const auto drawn = Clock::now();
    const double cpuDrawn = processSeconds();
    state.PauseTiming();
    g.beginFrame(background);
    g.present();
    waitForDrawing();
    const auto empty = Clock::now();
    emptyCpu += processSeconds() - cpuDrawn;
    state.ResumeTiming();
    frameCpu += cpuDrawn - cpu;
    frameSeconds += std::chrono::duration<double>(drawn - start).count();
    emptySeconds += std::chrono::duration<double>(empty - drawn).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = frameSeconds / n * 1e3;
  state.counters["empty_ms"] = emptySeconds / n * 1e3;
  state.counters["frame_cpu_ms"] = frameCpu / n * 1e3;
  state.counters["empty_cpu_ms"] = emptyCpu / n * 1e3;
  state.counters["ratio"] = emptySeconds > 0 ? frameSeconds / emptySeconds : 0;
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace tv::bench
