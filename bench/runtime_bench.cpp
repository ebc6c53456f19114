// The runtime's frame: the logic phases alone, and whole headless frames with
// default drawing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/graphics.hpp"
#include "platform/runtime.hpp"

namespace {

using namespace tv;

// Steps, moves, bounces and counts its animation ends.
struct Walker : Object {
  int loops = 0;
  void onStep() override {
    if (x < 0 || x > 768) hspeed = -hspeed;
    if (y < 0 || y > 1280) vspeed = -vspeed;
  }
  void onEndStep() override { image_angle += 1; }
  void onAnimationEnd() override { ++loops; }
};

// Four frames of 32 x 32, each a square of its own colour.
ImageRef stripImage() {
  Graphics& g = gfx();
  SurfaceRef s = g.createSurface(128, 32);
  g.pushTarget(s);
  g.clear(kBlack, 0);
  for (int i = 0; i < 4; ++i) {
    g.drawRect(32.0 * i + 4, 4, 32.0 * i + 27, 27, makeColour(60 * i, 120, 200 - 40 * i), 1);
  }
  g.popTarget();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tv-bench-strip-" + std::to_string(getpid()) + ".png"))
                               .string();
  ImageRef image;
  if (g.saveSurfacePng(s, 0, 0, 128, 32, path)) image = g.loadPng(path, 4, 16, 16);
  std::filesystem::remove(path);
  return image;
}

void populate(Runtime& rt, const ImageRef& image, int n) {
  rt.registerKind<Walker>("walker");
  for (int i = 0; i < n; ++i) {
    Object* o = rt.create("walker", (i * 37) % 768, (i * 53) % 1280);
    o->sprite = image;
    o->image_speed = 0.5;
    o->setMotion(i * 7.0, 3);
    o->friction = 0.001;
    o->alarm[0] = 1 + i % 30;
    o->depth = i % 17;
  }
  rt.registerKind<Object>("pointer");
  rt.setPointerKind("pointer");
  rt.create("pointer", 0, 0);
}

void BM_RuntimeFrameLogic300(benchmark::State& state) {
  Runtime rt;
  populate(rt, stripImage(), 300);
  for (auto _ : state) rt.runFrameLogic();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RuntimeFrameLogic300);

// Frames per second of a headless screen of 300 default-drawn animated objects
// (the items-per-second counter is frames per second).
void BM_HeadlessFrames300(benchmark::State& state) {
  Runtime rt;
  populate(rt, stripImage(), 300);
  for (auto _ : state) {
    rt.runFrame();
    benchmark::DoNotOptimize(gfx().readPixel(nullptr, 0, 0));  // waits for the frame
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeadlessFrames300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
