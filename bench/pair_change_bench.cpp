// The pair change of the main screen as the program makes it (the picture,
// its proxies and bars, the icons, the star, the reveal) against the bare
// drawing of the picture's layers into a ready surface, timed side by side;
// and the cold pair change, art not decoded, with the frame that shows it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "bench/main_screen.hpp"

namespace tv::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Two pairs shown in turn, their art decoded: every change is a real one,
// made on a settled screen.
void BM_PairChangeWarm(benchmark::State& state) {
  MainScreen s;
  const auto pairs = s.distinctPairs();
  const std::pair<int, int> shown[] = {pairs.at(0), pairs.at(1)};
  for (const auto& p : shown) s.change(p);
  Graphics& g = gfx();
  const SurfaceRef ready = g.createSurface(s.runtime.roomWidth(), s.runtime.roomHeight());
  double changeSeconds = 0, cpuSeconds = 0, bareSeconds = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const double cpu = processSeconds();
    const auto start = Clock::now();
    s.change(shown[i++ % 2]);
    waitForDrawing();
    changeSeconds += secondsSince(start);
    cpuSeconds += processSeconds() - cpu;

    state.PauseTiming();
    const auto bare = Clock::now();
    g.pushTarget(ready);
    g.clear(makeColour(1, 0, 0), 0);
    drawResultLayers(*s.picture, s.picture->comp);
    g.popTarget();
    // A pixel the layers cover: reading it waits for them.
    benchmark::DoNotOptimize(g.readPixel(ready, static_cast<int>(s.picture->x) + 128,
                                         static_cast<int>(s.picture->y) + 192));
    bareSeconds += secondsSince(bare);
    s.settle();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["change_ms"] = changeSeconds / n * 1e3;
  state.counters["change_cpu_ms"] = cpuSeconds / n * 1e3;
  state.counters["bare_layers_ms"] = bareSeconds / n * 1e3;
  state.counters["ratio"] = bareSeconds > 0 ? changeSeconds / bareSeconds : 0;
}
BENCHMARK(BM_PairChangeWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The decoded art is dropped before each change, so each one decodes the
// art of both characters; the frame that shows the new pair is included.
void BM_PairChangeCold(benchmark::State& state) {
  MainScreen s;
  const auto pairs = s.distinctPairs();
  Graphics& g = gfx();
  const std::size_t limit = g.imageCacheLimit();
  double cpuSeconds = 0, cachedBytes = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.setImageCacheLimit(0);
    g.setImageCacheLimit(limit);
    // The rest of the screen and the reveal are decoded again by a change to
    // another pair, drawn: only the art of the pair changed to is not decoded.
    s.change(pairs[(i + 1) % pairs.size()]);
    s.frame();
    s.settle();
    const auto pair = pairs[i++ % pairs.size()];
    state.ResumeTiming();
    const double cpu = processSeconds();
    s.change(pair);
    s.frame();
    waitForDrawing();
    cpuSeconds += processSeconds() - cpu;
    cachedBytes += static_cast<double>(g.imageCacheBytes());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["change_cpu_ms"] = cpuSeconds / n * 1e3;
  // The art decoded for the screen with its pair.
  state.counters["decoded_mib"] = cachedBytes / n / (1 << 20);
}
BENCHMARK(BM_PairChangeCold)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace tv::bench
