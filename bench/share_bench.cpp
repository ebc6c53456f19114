// A save against the steady frame of the main screen: the frame that captures
// the picture (drawing every object into a surface and reading the band back)
// and the frames after it, while the worker encodes and writes the PNG file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/program.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/png_writer.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "share/save_objects.hpp"

namespace {

using namespace tv;
namespace fs = std::filesystem;

struct MainScreen {
  Runtime runtime;
  fs::path folder;

  MainScreen() {
    gfx();
    std::string pattern = (fs::temp_directory_path() / "tv-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
    setWorkingFolder(folder.string());
    forceSeed(3);
    setupProgram(runtime);
    runtime.startScreen("main");
    for (int i = 0; i < 60; ++i) runtime.runFrame();
  }
  ~MainScreen() {
    finishBackgroundPngWrites();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void frame() {
    runtime.runFrame();
    gfx().readPixel(nullptr, 0, 0);  // waits for the frame's drawing
  }
  // The save tap's frame; the capture runs in the next frame.
  void tapSave() {
    runtime.setPointer(130, 940);
    runtime.pressPointer();
    frame();
    runtime.releasePointer();
    frame();
  }
  // Ends the save and its write, and drops the file.
  void endSave() {
    finishBackgroundPngWrites();
    closeSave(runtime);
    frame();
    std::error_code ec;
    fs::remove_all(folder / "SharedFusions", ec);
  }
};

void BM_SteadyFrame(benchmark::State& state) {
  MainScreen b;
  for (auto _ : state) b.frame();
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

void BM_SaveCaptureFrame(benchmark::State& state) {
  MainScreen b;
  for (auto _ : state) {
    state.PauseTiming();
    b.tapSave();
    state.ResumeTiming();
    b.frame();
    state.PauseTiming();
    b.endSave();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveCaptureFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

// The three frames after the capture, each timed, while the file is written.
void BM_FrameWhileWriting(benchmark::State& state) {
  MainScreen b;
  for (auto _ : state) {
    state.PauseTiming();
    b.tapSave();
    b.frame();  // the capture hands the picture to the worker
    state.ResumeTiming();
    b.frame();
    b.frame();
    b.frame();
    state.PauseTiming();
    b.endSave();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_FrameWhileWriting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

}  // namespace
