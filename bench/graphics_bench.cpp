// Drawing speed: composing 50 tinted layers into a surface and making it an
// image, one frame of the main view, and saving a 768 x 880 PNG.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.hpp"

namespace tv {
namespace {

using Clock = std::chrono::steady_clock;

// A size x size picture with a transparent surround and coloured rings.
ImageRef layerImage(int size, int seed) {
  Graphics& g = gfx();
  const Colour key = makeColour(1, 0, 0);
  SurfaceRef s = g.createSurface(size, size);
  g.pushTarget(s);
  g.clear(key, 1);
  for (int ring = 0; ring < size / 8; ++ring) {
    const int inset = size / 8 + ring * 3;
    if (inset * 2 >= size) break;
    g.drawRect(inset, inset, size - 1 - inset, size - 1 - inset,
               makeColour(40 + ring * 7, (seed * 37 + ring * 11) & 0xFF, 200 - ring * 5), 1);
  }
  g.popTarget();
  return g.imageFromSurface(s, 0, 0, size, size, true, 0, 0);
}

struct Layers {
  std::vector<ImageRef> images;
  SurfaceRef target;
  Layers() {
    for (int i = 0; i < 50; ++i) images.push_back(layerImage(256, i));
    target = gfx().createSurface(768, 1280);
  }
  void draw(bool tinted) const {
    Graphics& g = gfx();
    for (int i = 0; i < 50; ++i) {
      const double x = (i * 97) % 512, y = (i * 211) % 1024;
      const Colour tint = tinted ? makeColour(255 - i * 3, 128 + i, 200) : kWhite;
      const double alpha = tinted && i % 3 == 0 ? 0.3 : 1;
      g.drawImage(images[static_cast<std::size_t>(i)], 0, x, y, 1, 1, 0, tint, alpha);
    }
  }
};

// The composition (tinted, every third at 0.3, made into an image) against
// the same 50 draws untinted with no read-back, timed in the same run.
void BM_Compose50Layers(benchmark::State& state) {
  Graphics& g = gfx();
  const Layers layers;
  double composeSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    g.pushTarget(layers.target);
    g.clear(makeColour(1, 0, 0), 1);
    layers.draw(true);
    g.popTarget();
    ImageRef result = g.imageFromSurface(layers.target, 0, 0, 768, 1280, true, 0, 0);
    benchmark::DoNotOptimize(result);
    const auto composed = Clock::now();
    state.PauseTiming();
    g.pushTarget(layers.target);
    g.clear(makeColour(1, 0, 0), 1);
    layers.draw(false);
    g.popTarget();
    benchmark::DoNotOptimize(g.readPixel(layers.target, 0, 0));  // waits for the draws
    const auto plain = Clock::now();
    state.ResumeTiming();
    composeSeconds += std::chrono::duration<double>(composed - start).count();
    plainSeconds += std::chrono::duration<double>(plain - composed).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.SetLabel("renderer " + gfx().rendererName());
  state.counters["compose_ms"] = composeSeconds / n * 1e3;
  state.counters["plain_ms"] = plainSeconds / n * 1e3;
  state.counters["ratio"] = plainSeconds > 0 ? composeSeconds / plainSeconds : 0;
}
BENCHMARK(BM_Compose50Layers)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame of the main view: a 512 x 512 picture and 30 small sprites.
void BM_MainViewFrame(benchmark::State& state) {
  Graphics& g = gfx();
  const ImageRef picture = layerImage(256, 3);
  std::vector<ImageRef> sprites;
  for (int i = 0; i < 6; ++i) sprites.push_back(layerImage(64 + i * 16, i));
  for (auto _ : state) {
    g.beginFrame(makeColour(40, 40, 60));
    g.drawImage(picture, 0, 128, 256, 2, 2);
    for (int i = 0; i < 30; ++i) {
      const double alpha = i % 4 == 0 ? 0.3 : 1;
      g.drawImage(sprites[static_cast<std::size_t>(i % 6)], 0, (i * 53) % 700, (i * 131) % 1200, 1,
                  1, i % 3 == 0 ? 15.0 * i : 0, makeColour(255, 200 + i, 255 - i), alpha);
    }
    g.present();
    benchmark::DoNotOptimize(g.readPixel(nullptr, 0, 0));  // waits for the frame
  }
}
BENCHMARK(BM_MainViewFrame)->Unit(benchmark::kMillisecond);

void BM_SavePng768x880(benchmark::State& state) {
  Graphics& g = gfx();
  const Layers layers;
  g.pushTarget(layers.target);
  g.clear(kBlack, 0);
  layers.draw(true);
  g.popTarget();
  const std::string path = (std::filesystem::temp_directory_path() / "tv-bench-save.png").string();
  for (auto _ : state) {
    if (!g.saveSurfacePng(layers.target, 0, 200, 768, 880, path)) {
      state.SkipWithError("saving failed");
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
}
BENCHMARK(BM_SavePng768x880)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv
