// The developer tools: the picture bot's pictures a second against the same
// pair changes without saving, and whole palette exports.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <build_settings.hpp>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program.hpp"
#include "core/globals.hpp"
#include "core/kind_names.hpp"
#include "core/pair_change.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "scene/kind_names.hpp"
#include "tools/kind_names.hpp"
#include "tools/palette_export.hpp"
#include "tools/picture_bot.hpp"

namespace {

using namespace tv;

// A tool screen in a fresh working folder, removed afterwards.
struct ToolBench {
  std::filesystem::path folder;
  std::unique_ptr<Runtime> runtime;

  explicit ToolBench(const char* screen) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    setWorkingFolder(folder.string());
    forceSeed(11);
    gfx();  // the captures draw; without graphics every pass would fail
    global = Globals{};
    runtime = std::make_unique<Runtime>();
    setupProgram(*runtime);
    runtime->startScreen(screen);
  }
  // The tool screens exist only in builds with the developer tools.
  bool skipped(benchmark::State& state) const {
    if (settings::kDevTools) return false;
    state.SkipWithError("no tool screens in this build");
    return true;
  }
  ~ToolBench() {
    runtime.reset();
    setWorkingFolder(".");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

// One bot step a frame: capture, save the PNG, apply the next pair.
void BM_PictureBotPictures(benchmark::State& state) {
  ToolBench b("picture-bot");
  if (b.skipped(state)) return;
  auto* bot = b.runtime->first<objSaveBot>(kinds::objSaveBot);
  for (int i = 0; i < 12; ++i) b.runtime->runFrame();  // the first pair is applied
  long pictures = 0;
  for (auto _ : state) {
    const int before = bot->count;
    b.runtime->runFrame();
    if (bot->count > before) ++pictures;
  }
  state.SetItemsProcessed(pictures);
}
BENCHMARK(BM_PictureBotPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same pair sequence through the start-up object and the scene, drawn,
// with nothing captured or saved.
void BM_PairChangesWithoutSaving(benchmark::State& state) {
  ToolBench b("picture-bot");
  if (b.skipped(state)) return;
  b.runtime->destroyAll(kinds::objSaveBot);
  b.runtime->runFrame();
  auto* globals = b.runtime->first<PairRunner>(kinds::objGLOBALS);
  int right = 1;
  for (auto _ : state) {
    globals->vorn1 = 1;
    globals->vorn2 = right;
    right = right % (settings::kBotRowBound - 1) + 1;
    b.runtime->notify(kinds::objGLOBALS, 0);
    b.runtime->notify(kinds::objBG2, 0);
    b.runtime->runFrame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PairChangesWithoutSaving)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole export run of a variant: every entry of its range, file written.
void exportRun(benchmark::State& state, const char* screen, const char* variant, int first) {
  ToolBench b(screen);
  if (b.skipped(state)) return;
  auto* runner = b.runtime->first<ShadeRunner>(kinds::objGLOBALSColorToFIle);
  std::unique_ptr<ShadeRunner> own;
  if (runner == nullptr) {
    own = std::make_unique<ShadeRunner>();
    runner = own.get();
  }
  const tools::ExporterVariant& v = tools::exporterVariant(variant);
  long entries = 0;
  for (auto _ : state) {
    startExportRun(v);
    for (int n = first; n <= v.last; ++n) entries += exporterPass(*runner, v, n) ? 1 : 0;
    state.PauseTiming();
    b.runtime->destroyAll(kinds::objVornelOriginal);
    b.runtime->runFrameLogic();
    state.ResumeTiming();
  }
  if (entries == 0) state.SkipWithError("no entry was exported");
  state.SetItemsProcessed(entries);
}

void BM_PaletteExportFull(benchmark::State& state) {
  exportRun(state, "palette-export", "scrColourToFile2", settings::kToolSection4End + 1);
}
BENCHMARK(BM_PaletteExportFull)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaletteHtmlExportFull(benchmark::State& state) {
  exportRun(state, "palette-html", "scrColourToFile2HTML", 1);
}
BENCHMARK(BM_PaletteHtmlExportFull)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
