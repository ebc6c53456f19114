// Frames of the main screen while the left list is open and dragged: the
// logic alone, and a whole frame with the drawing of the visible rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/program.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"

namespace {

using namespace tv;

struct OpenList {
  Runtime runtime;
  int frame = 0;

  OpenList() {
    gfx();
    setWorkingFolder(std::filesystem::temp_directory_path().string());
    forceSeed(3);
    setupProgram(runtime);
    runtime.startScreen("main");
    for (int i = 0; i < 10; ++i) runtime.runFrame();
    // Tap the left picker, wait until the list is open, then hold it.
    runtime.setPointer(130, 1190);
    runtime.pressPointer();
    runtime.runFrame();
    runtime.releasePointer();
    for (int i = 0; i < 10; ++i) runtime.runFrame();
    runtime.setPointer(200, 900);
    runtime.pressPointer();
    runtime.runFrame();
  }
  // The finger moves up and down the screen while the list follows it.
  void moveFinger() {
    ++frame;
    runtime.setPointer(200, 900 - (frame % 40) * 20);
  }
};

void BM_DragFrameLogic(benchmark::State& state) {
  OpenList b;
  for (auto _ : state) {
    b.moveFinger();
    b.runtime.runFrameLogic();
  }
}
BENCHMARK(BM_DragFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_DragFrameDrawn(benchmark::State& state) {
  OpenList b;
  for (auto _ : state) {
    b.moveFinger();
    b.runtime.runFrame();
    gfx().readPixel(nullptr, 0, 0);  // waits for the frame's drawing
  }
}
BENCHMARK(BM_DragFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
